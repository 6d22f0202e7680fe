#pragma once

#include "engine/engine.h"

namespace duskline {

/// A base for a component T whose newest instance is reachable as `T::Instance`.
template <class T>
class StaticInstance : public Component {
public:
    static inline Ref<T> Instance;

protected:
    void OnCreate() override { Instance = static_cast<T*>(this); }
    void OnQuit() override {
        Instance = nullptr;
        DestroyObject();
    }
};

/// The first instance stays; a later one destroys its own object.
template <class T>
class Singleton : public StaticInstance<T> {
protected:
    void OnCreate() override { this->ClaimInstance(StaticInstance<T>::Instance); }
};

/// A singleton that outlives the scene it was loaded with.
template <class T>
class PersistentSingleton : public Singleton<T> {
public:
    /// Finds or makes the instance when there is none yet.
    static Ref<T> instance() {
        if (!T::Instance) T::Instance = Scenes::Find<T>();
        if (!T::Instance) SceneObject::Create("Singleton")->Add<T>();
        return T::Instance;
    }

protected:
    void OnCreate() override {
        if (this->ClaimInstance(T::Instance)) this->GetObject()->KeepAcrossScenes();
    }
};

}  // namespace duskline
