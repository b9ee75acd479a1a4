#pragma once
// A report for the outside analytics services, in one form per kind of service. Game code fills a payload and
// raises one of the hub's analytics events with it; the analytics pipeline asks the payload for its forms, always
// in the order GetDDNAData, GetFirebaseData, GetAdjustData, so a payload may rely on that order.
#include <string>

#include "engine/core/json.h"

class AnalyticsData {
  public:
    virtual ~AnalyticsData() = default;
    // The event-analytics form: the parameter map, an object whose members go out in their order. Each call
    // clears the map and fills it again, so a payload can be sent more than once and the pipeline may add its own
    // members to the map it gets back.
    virtual eng::Json& GetDDNAData() = 0;
    // The named-event form: an event name, or empty for none.
    virtual std::string GetFirebaseData() = 0;
    // The attribution form: an event token, or empty for none.
    virtual std::string GetAdjustData() = 0;

    // `map` as compact JSON text (no white space, members in their order).
    static std::string ConvertToJsonFormat(const eng::Json& map) { return map.Dump(); }

  protected:
    eng::Json _DataDict = eng::Json::MakeObject();
};
