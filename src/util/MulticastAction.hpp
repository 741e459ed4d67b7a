#pragma once

#include "util/ActionParams.hpp"

#include <vector>

// Several bus listeners combined into one callback: calling it calls every member in the order it was
// added, each as often as it was added.
class MulticastAction {
public:
    void Add(const ActionParams& action) { _members.push_back(action); }

    // Takes out the last occurrence of a member equal to `action`; nothing when there is none.
    void RemoveLast(const ActionParams& action);

    bool IsEmpty() const { return _members.empty(); }
    std::size_t Count() const { return _members.size(); }

    // Calls the members as they stand when the call begins: a listener that joins or leaves during the
    // call changes the next call, not this one.
    void operator()(const ActionParams::Args& args) const;

private:
    std::vector<ActionParams> _members;
};
