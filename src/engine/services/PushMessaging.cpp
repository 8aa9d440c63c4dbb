/*
 * Answers topic, permission and token requests, with the shared service-ready flag deciding what
 * is accepted. State such as the topic set changes during the call, while completions, tokens and
 * messages go out later through the main-thread queue. The token has two triggers, the service
 * becoming ready and automatic registration being switched on, and m_tokenIssued lets only the
 * first one through.
 */
#include "engine/services/PushMessaging.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace eng {

namespace {

bool ValidTopic(const std::string& topic) {
    if (topic.empty() || topic.size() > 900) return false;
    // The unsigned char parameter matters: isalnum is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII.
    return std::all_of(topic.begin(), topic.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~' || c == '%';
    });
}

// Message texts come from outside: written as one quoted, escaped datum, never as log text of their own.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string NewToken() {
    std::random_device device;
    std::string token = "desktop:";
    char hex[9];
    for (int i = 0; i < 4; ++i) {
        // Zero padding keeps each part at eight digits, so 26 becomes "0000001a" and the token has
        // 8 + 4 * 8 = 40 characters.
        std::snprintf(hex, sizeof hex, "%08x", static_cast<unsigned>(device()));
        token += hex;
    }
    return token;
}

MessagingTask NotReady() {
    return {MessagingTask::Status::Faulted,
            {{MessagingErrorCode::NotReady, "the analytics service is not ready"}}};
}

} // namespace

PushMessaging::PushMessaging(MainThreadQueue& queue, const std::atomic<bool>& serviceReady)
    : m_queue(queue), m_serviceReady(serviceReady) {}

void PushMessaging::Complete(Completion done, MessagingTask task) {
    if (done) m_queue.Post([done = std::move(done), task = std::move(task)] { done(task); });
}

void PushMessaging::SubscribeAsync(const std::string& topic, Completion done) {
    // Readiness is tested before the name, so a bad topic on a service that is not ready reports
    // NotReady.
    if (!m_serviceReady) return Complete(std::move(done), NotReady());
    if (!ValidTopic(topic)) {
        return Complete(std::move(done), {MessagingTask::Status::Faulted,
                                          {{MessagingErrorCode::InvalidTopicName, "invalid topic name"}}});
    }
    // A repeated topic leaves the set as it is and still completes without errors.
    m_topics.insert(topic);
    Log::Info("push messaging: subscribed to ", Quoted(topic));
    Complete(std::move(done), {});
}

void PushMessaging::RequestPermissionAsync(Completion done) {
    if (!m_serviceReady) return Complete(std::move(done), NotReady());
    m_permissionRequested = true;
    Complete(std::move(done), {});
}

void PushMessaging::SetTokenRegistrationOnInitEnabled(bool on) {
    m_autoRegister = on;
    if (on && m_serviceReady && !m_tokenIssued) IssueToken();
}

void PushMessaging::OnServiceReady() {
    if (m_autoRegister && !m_tokenIssued) IssueToken();
}

void PushMessaging::IssueToken() {
    // Set before the task is queued, so a second trigger in the same frame cannot issue another
    // token.
    m_tokenIssued = true;
    Log::Info("push messaging: registration token issued");
    m_queue.Post([this, token = NewToken()] { m_tokenReceived.Emit(token); });
}

void PushMessaging::Deliver(PushMessage message) {
    if (!m_serviceReady) {
        Log::Info("push messaging: not ready; a message was dropped");
        return;
    }
    // Logged before the post, because the capture below moves the message away.
    Log::Info("push messaging: message from ", Quoted(message.from), " with ", message.data.size(), " data pairs");
    m_queue.Post([this, message = std::move(message)] { m_messageReceived.Emit(message); });
}

} // namespace eng
