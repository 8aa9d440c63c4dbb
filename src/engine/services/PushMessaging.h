#pragma once
#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/services/ServiceSignal.h"

namespace eng {

struct PushNotification {
    std::string title;
    std::string body;
    std::optional<std::string> androidChannelId;
};

/// A push message as the messaging service hands it over.
struct PushMessage {
    std::string from;
    std::optional<std::string> link;
    std::optional<PushNotification> notification;
    std::map<std::string, std::string> data;
};

/// The messaging service's own error kinds.
enum class MessagingErrorCode {
    NotReady = 1,         ///< the second analytics service is not ready
    InvalidTopicName = 2, ///< a topic outside [a-zA-Z0-9-_.~%]{1,900}
};

struct MessagingTaskError {
    /// Set when the error is the messaging service's own kind.
    std::optional<MessagingErrorCode> code;
    std::string message;
};

/// The end of an asynchronous messaging operation.
struct MessagingTask {
    enum class Status { Completed, Canceled, Faulted };
    Status status = Status::Completed;
    std::vector<MessagingTaskError> errors;
};

/// The push-messaging stub of the second analytics service. It works once that service is ready: it
/// then issues a registration token (when automatic registration is on), subscribes to topics and
/// answers the permission request, each completion and notice on the main thread through the
/// main-thread queue. No push server reaches a desktop; `Deliver` plays an arriving message. The token
/// is never written to the log. Main thread only; owned by `SecondaryAnalytics`.
class PushMessaging {
public:
    using Completion = std::function<void(const MessagingTask&)>;

    PushMessaging(MainThreadQueue& queue, const std::atomic<bool>& serviceReady);

    ServiceSignal<PushMessage>& MessageReceived() { return m_messageReceived; }
    ServiceSignal<std::string>& TokenReceived() { return m_tokenReceived; }

    void SubscribeAsync(const std::string& topic, Completion done);
    void RequestPermissionAsync(Completion done);
    const std::set<std::string>& Topics() const { return m_topics; }
    bool PermissionRequested() const { return m_permissionRequested; }

    /// Automatic token registration at start (on by default); switching it on once the service is
    /// ready issues the token then.
    bool TokenRegistrationOnInitEnabled() const { return m_autoRegister; }
    void SetTokenRegistrationOnInitEnabled(bool on);

    /// A message arrives: the received notice at the next frame start, or dropped with a diagnostic
    /// line while the service is not ready.
    void Deliver(PushMessage message);

    /// The second service became ready.
    void OnServiceReady();

private:
    void Complete(Completion done, MessagingTask task);
    void IssueToken();

    MainThreadQueue& m_queue;
    const std::atomic<bool>& m_serviceReady;
    ServiceSignal<PushMessage> m_messageReceived;
    ServiceSignal<std::string> m_tokenReceived;
    std::set<std::string> m_topics;
    bool m_permissionRequested = false;
    bool m_autoRegister = true;
    bool m_tokenIssued = false;
};

} // namespace eng
