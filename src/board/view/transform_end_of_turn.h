// A ball that changes after every turn. The turn waits until none is still at it.
#pragma once

namespace Zorvik {

class ITransformEndOfTurn {
public:
    virtual bool IsTransforming() const = 0;
    virtual void HandleTransform() = 0;

protected:
    ~ITransformEndOfTurn() = default;
};

} // namespace Zorvik
