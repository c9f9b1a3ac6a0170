// The bases of services that exist once and are reached through Instance().
#pragma once

#include "core/base_behaviour.h"
#include "engine/core/run_state.h"
#include "engine/core/type_name.h"

// Placed in a scene, it lives with that scene; made by Instance(), it survives scene loads. Main thread only.
template <class T>
class Singleton : public BaseBehaviour {
public:
    static T& Instance() {
        if (!Recorded())
            Recorded() = Node::FindComponent<T>();
        if (!Recorded()) {
            const Engine::BuildScope wiredBeforeAwake;
            Node& node = Node::Create(Engine::TypeName(typeid(T)) + " (Singleton)").KeepAcrossScenes();
            Recorded() = node.Add<T>();
        }
        return *Recorded();
    }
    static void SetInstance(Ref<T> instance) { Recorded() = instance; }
    static bool InstanceExists() { return static_cast<bool>(Recorded()); }

    void Awake() override {
        if (!Recorded())
            Recorded() = static_cast<T*>(this);
        else if (Recorded().Get() != this)
            GetNode().Destroy();
    }

private:
    struct Record {
        Ref<T> instance;
    };
    static Ref<T>& Recorded() { return Engine::RunState<Record>().instance; }
};

// Always survives scene loads.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    void Awake() override {
        Singleton<T>::Awake();
        this->GetNode().KeepAcrossScenes();
    }
};
