#pragma once
// The remote variables of a build that reaches no service: an optional file in the data folder, an object of
// texts such as {"experiment_group": "B", "resume_inter": "0"}, read at each load. A missing file means no
// variables, as does a damaged one (with a warning), so every read answers its default; either way the update
// notification follows the load, as a real service reports an empty answer.
#include <map>
#include <string>

#include "platform/remote_config/remote_variables.h"

namespace Pellun::Platform {

class LocalRemoteVariables final : public IRemoteVariables {
  public:
    // The file of variables, in the data folder.
    static constexpr const char* kFileName = "remote-config.json";

    void LoadVariables() override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;

    // Where the variables are read from.
    static std::string Path();
    // Forgets the launch: the variables read, a notification on its way and every listener.
    void Reset();

  private:
    void Read();

    std::map<std::string, std::string> _variables;
    int _generation = 0;
};

}  // namespace Pellun::Platform
