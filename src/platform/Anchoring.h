#pragma once
// Anchoring: how a control follows its parent's size. A control keeps the distance from
// each locked side to the same side of its parent. Locked on two opposite sides it
// grows and shrinks with the parent; locked on one of them only, it moves with that
// side at its design size; locked on neither, it keeps its design position and size.
#include <QRect>
#include <QSize>

class QWidget;

namespace orsolan {

struct Locks {
  bool Left = false;
  bool Top = false;
  bool Right = false;
  bool Bottom = false;
};

// The rectangle of a control designed at `design` in a parent designed at
// `parentDesign` once the parent has the size `parentNow`. A stretched side never
// makes the width or height negative.
QRect AnchoredRect(const QRect& design, Locks locks, const QSize& parentDesign, const QSize& parentNow);

// Makes `parent` lay out its controls by their anchoring whenever it is resized, taking
// `designSize` as its size at design time; lays them out once at once. Calling it again
// replaces the design size.
void AnchorChildren(QWidget& parent, const QSize& designSize);

// The design size given to AnchorChildren, or an invalid size when none was.
QSize AnchorDesignSize(const QWidget& parent);

// Lays out every control that is a direct child of `parent` by its anchoring.
void RelayChildren(QWidget& parent);

}  // namespace orsolan
