/*
 * GoogleTest uses these PrintTo overloads when an assertion on a QString, QColor or QRect fails,
 * printing quoted text, RGBA channels, or position and size.
 */
#pragma once
// Readable Qt values in GoogleTest's failure messages.
#include <QColor>
#include <QRect>
#include <QString>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

inline void PrintTo(const QColor& c, std::ostream* os) {
  *os << "RGBA(" << c.red() << ',' << c.green() << ',' << c.blue() << ',' << c.alpha() << ')';
}

inline void PrintTo(const QRect& r, std::ostream* os) {
  *os << "QRect(" << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height() << ')';
}
