#include <algorithm>
#include <map>

#include "platform/Controls.h"

namespace orsolan {

bool ControlTable::Add(Control* control) {
  if (!control) return false;
  const QString name = control->Name();
  if (name.isEmpty()) return false;
  const auto it = entries_.constFind(name);
  if (it != entries_.constEnd() && it->widget) return false;
  if (it == entries_.constEnd()) order_.push_back(name);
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

void ControlTable::ApplyTabOrder() const {
  std::map<QWidget*, std::vector<Control*>> byParent;
  for (const QString& name : order_) {
    // Only controls that Tab can reach: Qt's setTabOrder drops every pair with a widget that
    // takes no focus (a label, a canvas), which would break the chain there.
    Control* c = Find(name);
    if (c && (c->Widget().focusPolicy() & Qt::TabFocus)) byParent[c->Widget().parentWidget()].push_back(c);
  }
  for (auto& [parent, controls] : byParent) {
    std::stable_sort(controls.begin(), controls.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (std::size_t i = 1; i < controls.size(); ++i) {
      QWidget::setTabOrder(&controls[i - 1]->Widget(), &controls[i]->Widget());
    }
  }
}

}  // namespace orsolan
