// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtGlobal>
#include <unordered_map>

// Holds back the repeats of a held Enter or Space that the platform failed to mark as repeats.
// X repeats a held key as a release and a press with one timestamp; Qt tells them apart by
// peeking for the press when the release comes, and on a loaded machine the press is not there
// yet. A press stamped with the time of the same key's last release is therefore a repeat. It
// covers the whole application, since the repeat lands on whichever screen opened meanwhile.
class KeyRepeatFilter : public QObject
{
    Q_OBJECT

public:
    explicit KeyRepeatFilter(QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The timestamp of each activating key's last release.
    std::unordered_map<int, quint64> m_lastRelease;
};
