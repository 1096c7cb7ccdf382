#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Node;
struct ActionRun;

/// Bends time: takes and gives a fraction of the way, with 0 at the start and 1 at the end.
using Curve = std::function<float(float)>;

/// Something a node does over time, made by the functions in Actions.h. An action is only a description:
/// it can be copied, and run on any number of nodes.
class Action {
public:
    /// Plays `seconds` of a started action. Once it is over, gives the time it did not need.
    using Player = std::function<std::optional<float>(float seconds)>;
    using Starter = std::function<Player(ActionRun& run, const Curve& curve)>;

    explicit Action(Starter starter) : starter(std::make_shared<const Starter>(std::move(starter))) {}

    /// The same action with its moves, scalings and fades following `curve`.
    Action eased(Curve curve) const;

    Player start(ActionRun& run, const Curve& curve) const { return (*starter)(run, curve); }

private:
    std::shared_ptr<const Starter> starter;
};

}  // namespace engine
