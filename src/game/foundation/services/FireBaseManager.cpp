/*
 * Brings up the second analytics service and its push messaging, and logs what messaging reports.
 * Start requests a dependency check, and its result decides everything that follows: on success
 * the message handlers are attached, then the shared readiness flag is set, then the launch event
 * is sent. From that flag onward FBLogManager also sends its events to the second service.
 * OnDestroy detaches the handlers, which hold a plain pointer to this component.
 */
#include "game/foundation/services/FireBaseManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/services/Analytics.h"
#include "engine/services/PushMessaging.h"
#include "engine/services/SecondaryAnalytics.h"
#include "game/foundation/GameManager2.h"
#include "game/foundation/services/FBLogManager.h"

#include <nlohmann/json.hpp>

namespace {

void Diagnostic(const std::string& line) { eng::Log::Info("FireBaseManager: ", line); }

// Texts of a push message come from outside: one quoted, escaped datum each, so no line break or
// control character of theirs reaches the log as log text.
std::string Quoted(const std::string& text) {
    // Indent -1 keeps the output on one line, and the replace handler substitutes invalid UTF-8
    // where dump would otherwise throw. A text of a, line break, b is logged as "a\nb" with the
    // break written as two characters.
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Looks up an existing analytics system without going through Services(), which calls Install.
// Null means there is nothing to unsubscribe from.
eng::PushMessaging* Messaging() {
    auto* services = eng::Engine::Current().GetSystem<eng::Analytics>();
    return services ? &services->Secondary().Messaging() : nullptr;
}

} // namespace

// The subscription tokens are left at their default 0 and the flag at false, so destroying a copy
// cannot detach the original's handlers.
FireBaseManager::FireBaseManager(const FireBaseManager& other)
    : eng::Component(other), isMessagingSetUp(false), topic(other.topic) {}

void FireBaseManager::Start() {
    eng::MarkPersistent(&gameObject());
    // The check finishes later, when this component may already be destroyed. The handle then
    // yields null and the result is dropped.
    eng::Handle<FireBaseManager> self(this);
    FBLogManager::Services().Secondary().CheckAndFixDependencies([self](eng::DependencyStatus status) {
        if (FireBaseManager* manager = self.Get()) manager->DependenciesChecked(status);
    });
}

void FireBaseManager::OnDestroy() {
    if (eng::PushMessaging* messaging = isMessagingSetUp ? Messaging() : nullptr) {
        messaging->MessageReceived().Unsubscribe(m_messageToken);
        messaging->TokenReceived().Unsubscribe(m_tokenToken);
    }
}

void FireBaseManager::DependenciesChecked(eng::DependencyStatus status) {
    if (status != eng::DependencyStatus::Available) {
        Diagnostic(std::string("could not resolve all dependencies: ") + eng::DependencyStatusName(status));
        // Leaving here keeps FireBaseInit unset, so Send goes on using the first service alone.
        return;
    }
    Diagnostic("dependencies available");
    SetUpMessaging();
    GameManager2* shared = GameManager2::Instance();
    if (shared)
        shared->FireBaseInit.Set();
    else
        Diagnostic("no shared game state: the catalogue keeps to the first service");
    // Sent directly because FBLogManager's launch event reaches only the first service. It goes
    // out even when there is no shared game state to hold the flag.
    FBLogManager::Services().Secondary().LogEvent("LaunchAppSuccess");
}

void FireBaseManager::SetUpMessaging() {
    eng::PushMessaging& messaging = FBLogManager::Services().Secondary().Messaging();
    // Both handlers are attached before the topic and permission requests are made, so anything
    // those requests trigger finds a listener. They capture this, so the returned tokens must be
    // kept for OnDestroy.
    m_messageToken = messaging.MessageReceived().Subscribe([this](const eng::PushMessage& m) { OnMessageReceived(m); });
    m_tokenToken = messaging.TokenReceived().Subscribe([this](const std::string& t) { OnTokenReceived(t); });
    // The completion callbacks capture nothing and call a static function, so they may run after
    // this component is gone.
    messaging.SubscribeAsync(topic, [](const eng::MessagingTask& task) { LogTaskCompletion(task, "SubscribeAsync"); });
    Diagnostic("messaging initialized");
    messaging.RequestPermissionAsync(
        [](const eng::MessagingTask& task) { LogTaskCompletion(task, "RequestPermissionAsync"); });
    isMessagingSetUp = true;
}

bool FireBaseManager::LogTaskCompletion(const eng::MessagingTask& task, const std::string& operation) {
    using Status = eng::MessagingTask::Status;
    switch (task.status) {
    case Status::Canceled: Diagnostic(operation + " canceled."); return false;
    case Status::Faulted:
        Diagnostic(operation + " encounted an error.");
        for (const eng::MessagingTaskError& error : task.errors) {
            // The code is optional: code 3 gives "Error.3: " before the message, and without a
            // code the message stands alone.
            const std::string prefix =
                error.code ? "Error." + std::to_string(static_cast<int>(*error.code)) + ": " : std::string();
            Diagnostic(prefix + error.message);
        }
        return false;
    case Status::Completed: Diagnostic(operation + " completed"); return true;
    }
    // Reached only by a status value outside the three cases, which counts as not completed.
    return false;
}

void FireBaseManager::OnMessageReceived(const eng::PushMessage& message) {
    Diagnostic("received a new message");
    if (message.notification) {
        Diagnostic("title: " + Quoted(message.notification->title));
        Diagnostic("body: " + Quoted(message.notification->body));
        if (message.notification->androidChannelId)
            Diagnostic("android channel_id: " + Quoted(*message.notification->androidChannelId));
    }
    if (!message.from.empty()) Diagnostic("from: " + Quoted(message.from));
    if (message.link) Diagnostic("link: " + Quoted(*message.link));
    if (!message.data.empty()) {
        Diagnostic("data:");
        for (const auto& [key, value] : message.data) Diagnostic("  " + Quoted(key) + ": " + Quoted(value));
    }
}

void FireBaseManager::OnTokenReceived(const std::string&) { Diagnostic("received a registration token"); }

void FireBaseManager::ToggleTokenOnInit() {
    eng::PushMessaging& messaging = FBLogManager::Services().Secondary().Messaging();
    // The new value is the opposite of what the service reports now, so two calls in a row restore
    // the starting setting.
    const bool on = !messaging.TokenRegistrationOnInitEnabled();
    messaging.SetTokenRegistrationOnInitEnabled(on);
    Diagnostic(std::string("set TokenRegistrationOnInitEnabled to ") + (on ? "true" : "false"));
}
