#pragma once
// The numbering plans of the world's regions: country codes, trunk and international prefixes,
// and the reading and writing of numbers, by libphonenumber. That library and protobuf, which it
// needs, are large and the first screen uses neither: they come with a module of their own,
// "libPhoneHostNumbers.so" beside libPhoneHost.so.1, loaded when a number is first read.
#include <string>

class INumberPlan
{
public:
    virtual ~INumberPlan() = default;
    // The country calling code of a region ("DE" -> 49); 0 for an unknown region.
    virtual int CountryCode(const std::string& region) const = 0;
    // The region's national (trunk) prefix, digits only ("DE" -> "0"); empty when it has none.
    virtual std::string TrunkPrefix(const std::string& region) const = 0;
    // The main region of a country code (49 -> "DE"); "ZZ" when it is none.
    virtual std::string RegionOf(int countryCode) const = 0;
    // A number as read in `region`: false when it is no number of a plan; else its national form
    // as the plan writes it and its E.164 form.
    virtual bool Read(const std::string& number, const std::string& region, std::string& national,
                      std::string& e164) const = 0;
    // A number read in `region` as it was dialled: true when it begins with the region's
    // international prefix; then its country code and its E.164 form.
    virtual bool ReadDialled(const std::string& number, const std::string& region, int& countryCode,
                             std::string& e164) const = 0;
};

// The plans of the module beside this library, loaded on the first call; null when the module
// cannot be loaded (one log line says why): numbers are then matched as they are written.
const INumberPlan* NumberPlan();
// The plans of the module at `path`, loaded now (for a check of another module): null with a log
// line when it cannot be loaded or is not one.
const INumberPlan* NumberPlan_Load(const std::string& path);
// Where NumberPlan() looks for the module.
std::string NumberPlan_ModulePath();

// The module's entry point: its plans, for the interface version asked; null for another one.
#define PHONEHOST_NUMBER_PLAN_ENTRY "PhoneHostNumbers_Plan"
#define PHONEHOST_NUMBER_PLAN_VERSION 1
extern "C" {
typedef const INumberPlan* (*PhoneHostNumbersPlanFn)(int version);
}
