#include "platform/Controls.h"

namespace orsolan {

bool ControlTable::Add(Control* control) {
  if (!control) return false;
  const QString name = control->Name();
  if (name.isEmpty()) return false;
  const auto it = entries_.constFind(name);
  if (it != entries_.constEnd() && it->widget) return false;
  entries_.insert(name, Entry{control, QPointer<QWidget>(&control->Widget())});
  return true;
}

Control* ControlTable::Find(const QString& name) const {
  const auto it = entries_.constFind(name);
  if (it == entries_.constEnd() || !it->widget) return nullptr;
  return it->control;
}

Integer ControlTable::Count() const {
  Integer n = 0;
  for (const Entry& e : entries_) n += e.widget ? 1 : 0;
  return n;
}

}  // namespace orsolan
