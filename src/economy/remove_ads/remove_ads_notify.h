// The map's button that offers to remove the ads, for as long as there are any.
#pragma once

#include "core/base_behaviour.h"

class RemoveAdsNotify : public BaseBehaviour {
public:
    // The last one created.
    static Ref<RemoveAdsNotify> instance();
    static RemoveAdsNotify& Build(Node& parent);

    void Awake() override;
    void Start() override;

    void OnClickRemoveAds();
};
