#pragma once
#include <vector>

#include "engine/services/UrlOpener.h"

namespace eng {

/// Keeps every address asked for, for tests; opens nothing.
class RecordingUrlOpener : public UrlOpener {
public:
    void OpenURL(const std::string& url) override { m_opened.push_back(url); }
    const std::vector<std::string>& Opened() const { return m_opened; }

private:
    std::vector<std::string> m_opened;
};

} // namespace eng
