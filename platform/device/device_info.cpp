#include "platform/device/device_info.h"

#include "engine/app/application.h"

namespace Pellun::Platform {

namespace {
IDeviceInfo* replacement = nullptr;
}  // namespace

DeviceReport LocalDeviceInfo::Report() const {
    DeviceReport r;
    r.GraphicsDeviceVersion = eng::Application::GraphicsDeviceVersion();
    r.SystemMemorySize = eng::Application::SystemMemoryMB();
    // A GL ES driver gives no figure of its own; here, as on a phone, the graphics share the system's memory.
    r.GraphicsMemorySize = eng::Application::GraphicsMemoryMB();
    if (r.GraphicsMemorySize <= 0) r.GraphicsMemorySize = r.SystemMemorySize;
    r.GraphicsMultiThreaded = eng::Application::GraphicsMultiThreaded();
    r.GraphicsShaderLevel = eng::Application::GraphicsShaderLevel();
    r.OperatingSystem = eng::Application::OperatingSystem();
    return r;
}

IDeviceInfo& DeviceInfo() {
    static LocalDeviceInfo local;
    return replacement ? *replacement : local;
}

void SetDeviceInfo(IDeviceInfo* info) { replacement = info; }

}  // namespace Pellun::Platform
