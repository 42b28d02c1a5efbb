// SPDX-FileCopyrightText: 2026 The ЗНАЙБОР developers
// SPDX-License-Identifier: MIT
#include "questionlabel.h"

#include <cstdint>
#include <QEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

QuestionLabel::QuestionLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void QuestionLabel::setMagnification(qreal factor, QSize designSize)
{
    if (m_magnification.change(factor, designSize)) {
        update();
    }
}

namespace {

// The gap the face's designer set between lines (the hhea table's line gap), in Qt's 1/64 px.
// Qt 6.4 adds it between the lines of wrapped text and Qt 6.8 leaves it out: with the lines
// placed here, a question's second line stands where it stands with either.
qreal lineGap(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray hhea = raw.fontTable("hhea");
    const QByteArray head = raw.fontTable("head");
    if (hhea.size() < 10 || head.size() < 20) {
        return QFontMetricsF(font).leading();
    }
    const auto bigEndian = [](const QByteArray &table, int at) {
        return static_cast<std::uint16_t>(
            (static_cast<std::uint8_t>(table[at]) << 8) | static_cast<std::uint8_t>(table[at + 1]));
    };
    const auto gap = static_cast<std::int16_t>(bigEndian(hhea, 8));
    const int unitsPerEm = bigEndian(head, 18);
    if (unitsPerEm <= 0) {
        return 0.0;
    }
    return qRound(64.0 * gap * font.pixelSize() / unitsPerEm) / 64.0;
}

// The text broken at spaces into the lines that fit the width, trailing spaces dropped.
QStringList wrappedLines(const QString &text, const QFont &font, int width)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        QString part = text.mid(line.textStart(), line.textLength());
        while (part.endsWith(QLatin1Char(' '))) {
            part.chop(1);
        }
        lines.append(part);
    }
    layout.endLayout();
    return lines;
}

} // namespace

void QuestionLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        m_linesWidth = -1;
        m_pitch.reset();
    }
}

void QuestionLabel::paintEvent(QPaintEvent *)
{
    // Each line centred from the top, one pitch apart, cut at the bottom; magnified, the lines
    // break on the design size and the painter draws them larger.
    QPainter painter(this);
    QSize area = size();
    if (m_magnification.magnifies()) {
        painter.scale(m_magnification.factor, m_magnification.factor);
        area = m_magnification.designSize;
    }
    if (m_linesWidth != area.width() || m_linesText != text()) {
        m_lines = wrappedLines(text(), font(), area.width());
        m_linesText = text();
        m_linesWidth = area.width();
    }
    if (!m_pitch) {
        m_pitch = QFontMetricsF(font()).height() + lineGap(font());
    }
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    for (qsizetype index = 0; index < m_lines.size(); ++index) {
        const QRectF place(0, qreal(index) * *m_pitch, area.width(), *m_pitch);
        painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop, m_lines.at(index));
    }
}
