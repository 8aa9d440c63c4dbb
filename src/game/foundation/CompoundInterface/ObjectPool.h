#pragma once
#include "game/foundation/MonoSingleton.h"

#include <map>
#include <string>
#include <vector>

namespace CompoundInterface {

// A keyed cache of objects that are freed by switching them off: the sound service's players.
// Made on demand in the running scene and gone with it. The lists hold handles, so an object
// destroyed by anything else drops out of its list.
class ObjectPool : public MonoSingleton<ObjectPool> {
public:
    static constexpr const char* SingletonObjectName = "Velkor Single ofObjectPool";

    // Key to the objects made under it, in order of making; an object that is switched off is free.
    std::map<std::string, std::vector<eng::Handle<eng::GameObject>>> cache;

    // The first free object of `key`, still switched off (the caller switches it on); when none is
    // free, a new copy of `go` under `parent`, added to `key`'s list. With `time` other than 0 the
    // object is switched off `time` seconds of game time later, if it still exists.
    eng::GameObject* CreateObject(const std::string& key, const eng::GameObject& go, eng::GameObject* parent,
                                  float time);
    // Switches `go` off, if it exists.
    void CollectObject(eng::GameObject* go);
    // Destroys every object of `key`'s list and forgets the key; an unknown key does nothing.
    void Clear(const std::string& key);
    void ClearAll();

private:
    void Awake() override { ClaimInstance(); }
};

} // namespace CompoundInterface
