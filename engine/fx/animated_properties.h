#pragma once
// Named numbers a component lets animators drive (an image's "alpha", a light's "intensity"), so that an
// animator changes them without knowing the component's type.
#include <string_view>

namespace eng {

class IAnimatedProperties {
  public:
    virtual ~IAnimatedProperties() = default;
    // Reads the property into `value`; false when this component has no property of that name.
    virtual bool GetAnimatedFloat(std::string_view name, float& value) const = 0;
    // Sets a property that GetAnimatedFloat answered for.
    virtual void SetAnimatedFloat(std::string_view name, float value) = 0;
};

}  // namespace eng
