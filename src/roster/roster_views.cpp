#include "roster/roster_views.h"

#include <map>

namespace vovevez {

namespace {

class PlainNameBoxes : public NameBoxes {
public:
    std::string text(NameBox box) const override
    {
        const auto it = texts_.find(box);
        return it == texts_.end() ? std::string() : it->second;
    }
    void setText(NameBox box, const std::string& text) override { texts_[box] = text; }
    void clear() { texts_.clear(); }

private:
    std::map<NameBox, std::string> texts_;
};

PlainNameBoxes& plainBoxes()
{
    static PlainNameBoxes boxes;
    return boxes;
}

NameBoxes* installedBoxes = nullptr;

}  // namespace

NameBoxes& nameBoxes() { return installedBoxes ? *installedBoxes : plainBoxes(); }

void installNameBoxes(NameBoxes* boxes)
{
    installedBoxes = boxes;
    if (!boxes) plainBoxes().clear();
}

RosterViews& rosterViews()
{
    static RosterViews views;
    return views;
}

}  // namespace vovevez
