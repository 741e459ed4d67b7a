#include "util/MulticastAction.hpp"

#include <algorithm>

void MulticastAction::RemoveLast(const ActionParams& action) {
    const auto last = std::find(_members.rbegin(), _members.rend(), action);
    if (last != _members.rend()) {
        _members.erase(std::next(last).base());
    }
}

void MulticastAction::operator()(const ActionParams::Args& args) const {
    // A copy, because a member may change this very list while it runs.
    const std::vector<ActionParams> members = _members;
    for (const ActionParams& member : members) {
        member(args);
    }
}
