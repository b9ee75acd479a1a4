#pragma once
// What the device tells about its graphics and memory, as the performance tiering scores it.
#include <string>

namespace Pellun::Platform {

struct DeviceReport {
    std::string GraphicsDeviceVersion;  // the driver's version text, such as "OpenGL ES 3.2 Mesa 22.3.6"
    int GraphicsMemorySize = 0;         // MB; 0 when unknown
    bool GraphicsMultiThreaded = false;
    int GraphicsShaderLevel = 0;  // such as 45 for shader model 4.5
    std::string OperatingSystem;  // such as "Android OS 10 / API-29 (...)" on a phone
    int SystemMemorySize = 0;     // MB
};

class IDeviceInfo {
  public:
    virtual ~IDeviceInfo() = default;
    // What the device reports now.
    virtual DeviceReport Report() const = 0;
};

// Reads this machine: the GL driver's texts once a frame has been drawn, and the system's memory.
class LocalDeviceInfo : public IDeviceInfo {
  public:
    DeviceReport Report() const override;
};

// The device the game runs on.
IDeviceInfo& DeviceInfo();
// Puts another device in its place (tests describe a phone this way); nullptr goes back to this machine.
void SetDeviceInfo(IDeviceInfo* info);

}  // namespace Pellun::Platform
