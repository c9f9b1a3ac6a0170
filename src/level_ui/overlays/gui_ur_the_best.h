// The praise for winning in the middle of a combo. It plays at its own pace while the game all but stands still.
#pragma once

#include "core/base_behaviour.h"

class GUIUrTheBest : public BaseBehaviour {
public:
    static void Build(Node& root);

    void Show(Action callback);

    Ref<Skeleton> characterAnimation;

private:
    Routine DoShow(Action callback);
};
