# SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
# SPDX-License-Identifier: MIT
"""How a screen drawn elsewhere (Windows, a browser) is held to the Linux build's pictures in
docs/: text goes through another rasteriser there, whose edges may differ, while places may
not. Pixels are compared after a one-pixel blur, and a pixel counts as apart when a channel
differs by more than CHANNEL_APART; the focus mark, which the pictures lack, is a few hundred
pixels."""
from PIL import ImageChops, ImageFilter

CHANNEL_APART = 64
SHARE_APART = 0.003


def share_apart(expected, seen):
    """The share of the pixels of seen that stand apart from expected."""
    blur = ImageFilter.BoxBlur(1)
    difference = ImageChops.difference(expected.filter(blur), seen.filter(blur))
    channels = difference.split()
    apart = channels[0].point(lambda v: 255 if v > CHANNEL_APART else 0)
    for channel in channels[1:]:
        apart = ImageChops.lighter(apart, channel.point(lambda v: 255 if v > CHANNEL_APART else 0))
    return apart.histogram()[255] / (expected.width * expected.height)
