#pragma once
#include "engine/core/Component.h"
#include "game/foundation/MonoSingleton.h"
#include "engine/core/Object.h"

#include <map>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

// A pool of effect objects that are put back explicitly (the bullet's impact flash), by object
// name. It lives on "MyObjectPool", which survives scene changes, while the objects it lends
// belong to the scene they were made in: `CleanPool` at a scene's start forgets what the last
// scene left, and entries whose object is gone are skipped.
class ObjectPool : public MonoSingleton<ObjectPool> {
public:
    // Made on demand on "MyObjectPool", kept across scene changes.
    static constexpr const char* SingletonObjectName = "MyObjectPool";
    static constexpr bool SingletonKeptForRun = true;

    // Object name to its free objects (switched off), oldest first.
    std::map<std::string, std::vector<eng::Handle<eng::GameObject>>> pool;
    // Object name to its template, loaded on first use.
    std::map<std::string, eng::GameObject*> templates;

    // A free object named `objName`, switched on; or a new copy of the template `path` + `objName`,
    // named exactly `objName`, in the active scene. Null when there is no such template.
    eng::GameObject* GetObj(const std::string& path, const std::string& objName);
    // Switches `obj` off and keeps it as free under its name.
    void RecycleObj(eng::GameObject* obj);
    // Forgets every free object and every template, destroying nothing.
    void CleanPool();

private:
    void Awake() override;
};
