#pragma once
#include "engine/core/Component.h"

#include <string>

namespace eng {
struct MessagingTask;
struct PushMessage;
enum class DependencyStatus;
}

// Starts the second analytics service when it starts: the service's dependency check runs on a
// worker thread and its completion is handed back to the main thread, where an available service
// gets the messaging set-up, sets GameManager2::FireBaseInit (once, false to true) and receives its
// own "LaunchAppSuccess". Any other status leaves the game on the first service for the run.
// Lives in the start-up scene for the whole run. Push messages mean nothing to the game: their
// texts are only written to the diagnostic log, as quoted data; the registration token never is.
class FireBaseManager : public eng::Component {
public:
    FireBaseManager() = default;
    // A copy starts unsubscribed.
    FireBaseManager(const FireBaseManager& other);

    // Writes how an asynchronous messaging operation named `operation` ended; true when it
    // completed.
    static bool LogTaskCompletion(const eng::MessagingTask& task, const std::string& operation);
    // The messaging service's handlers.
    void OnMessageReceived(const eng::PushMessage& message);
    void OnTokenReceived(const std::string& token);
    // Flips the messaging service's automatic token registration at start.
    void ToggleTokenOnInit();

protected:
    // The messaging set-up has run.
    bool isMessagingSetUp = false;

private:
    void Start() override;
    void OnDestroy() override;

    void DependenciesChecked(eng::DependencyStatus status);
    void SetUpMessaging();

    std::string topic = "TestTopic";
    int m_messageToken = 0;
    int m_tokenToken = 0;
};
