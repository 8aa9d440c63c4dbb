#pragma once
#include <concepts>
#include <cstdint>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace eng {

/// A parameter value of an analytics event: a whole number (widened to 64 bits), a real number or
/// a text. Booleans are not numbers here, so `true` does not become 1 by accident.
class AnalyticsValue {
public:
    template <std::integral I>
        requires(!std::same_as<I, bool>)
    AnalyticsValue(I v) : m_value(static_cast<std::int64_t>(v)) {}
    AnalyticsValue(double v) : m_value(v) {}
    AnalyticsValue(std::string v) : m_value(std::move(v)) {}
    AnalyticsValue(const char* v) : m_value(std::string(v)) {}

    const std::variant<std::int64_t, double, std::string>& Get() const { return m_value; }
    nlohmann::ordered_json ToJson() const {
        return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, m_value);
    }
    bool operator==(const AnalyticsValue&) const = default;

private:
    std::variant<std::int64_t, double, std::string> m_value;
};

/// One (name, value) pair of the second analytics service's parameter lists.
struct AnalyticsParameter {
    std::string name;
    AnalyticsValue value;
};

} // namespace eng
