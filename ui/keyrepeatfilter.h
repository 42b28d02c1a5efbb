// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QtGlobal>
#include <unordered_map>

class Desktop;

// Holds back the repeats of a held Enter, Space or F11 that the platform failed to mark as
// repeats, and every repeat of F11, whose shortcut would toggle full screen on each.
// It covers the whole application, since the repeat lands on whichever screen opened meanwhile.
// - X repeats a held key as a release and a press with one timestamp; Qt tells them apart by
//   peeking for the press when the release comes, and on a loaded machine the press is not there
//   yet. A press stamped with the time of the same key's last release is therefore a repeat
//   (a timestamp of 0, which synthetic input carries, tells nothing).
// - On Windows Qt forgets which keys are down when the focus moves to another window, and takes
//   the first repeat on the next screen for a fresh press; Windows itself marks it, and the
//   desktop passes that on.
class KeyRepeatFilter : public QObject
{
    Q_OBJECT

public:
    explicit KeyRepeatFilter(QObject *parent = nullptr);
    // The desktop that may know better than Qt which presses are repeats.
    void attach(const Desktop *desktop) { m_desktop = desktop; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isUnmarkedRepeat(const QKeyEvent &press) const;

    // The timestamp of each activating key's last release.
    std::unordered_map<int, quint64> m_lastRelease;
    const Desktop *m_desktop = nullptr;
};
