#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

/// The bridge to the phone's vibration plugin: `GetInstance(objectName)` hands out the plugin object
/// for the calling object, whose `SetVibrator(pattern, repeat)` vibrates. Main thread only.
class VibrationBridge {
public:
    /// The plugin object of one calling object. Owned by its bridge; valid while the bridge lives.
    class Vibrator {
    public:
        /// `pattern`: alternating off and on times in milliseconds, starting with a wait ({0, 100}:
        /// at once, for 0.1 s); `repeat`: the index to loop from, or -1 to play once. A pattern with a
        /// negative time, or a repeat index outside it, is refused with an error line, as the phone
        /// refuses it.
        void SetVibrator(const std::vector<std::int64_t>& pattern, int repeat);
        const std::string& ObjectName() const { return m_objectName; }

    private:
        friend class VibrationBridge;
        Vibrator(VibrationBridge& bridge, std::string objectName);
        VibrationBridge& m_bridge;
        std::string m_objectName;
    };

    virtual ~VibrationBridge();
    VibrationBridge(const VibrationBridge&) = delete;
    VibrationBridge& operator=(const VibrationBridge&) = delete;

    /// The process-wide bridge (the desktop one unless a test installed another).
    static VibrationBridge& Current();
    /// Installs `next` and hands back the previous bridge.
    static std::unique_ptr<VibrationBridge> SetCurrent(std::unique_ptr<VibrationBridge> next);
    /// The desktop bridge, which logs each vibration.
    static std::unique_ptr<VibrationBridge> CreateDefault();

    /// The plugin object for `objectName`; the same object for the same name.
    Vibrator& GetInstance(const std::string& objectName);

protected:
    VibrationBridge() = default;
    /// A checked vibration request.
    virtual void Vibrate(const std::string& objectName, const std::vector<std::int64_t>& pattern, int repeat) = 0;

private:
    std::map<std::string, std::unique_ptr<Vibrator>> m_vibrators;
};

} // namespace eng
