// Starts the install attribution, once a run.
#pragma once

#include "core/singleton.h"

class TallixManager : public PersistentSingleton<TallixManager> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/Tallix Callbacks";

    void Start() override;
};

void RegisterAnalyticsTemplates();
