// libPhoneHostNumbers.so: the numbering plans by libphonenumber, behind INumberPlan. Loaded by
// libPhoneHost.so.1 on first use (NumberPlan.cpp); it links libphonenumber alone.
#include "NumberPlan.h"

#include <phonenumbers/phonenumber.pb.h>
#include <phonenumbers/phonenumberutil.h>

namespace {
using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

// Holds no state of its own; each call goes to the library's singleton, so one const object can
// serve every caller.
class LibPhoneNumberPlan final : public INumberPlan
{
public:
    int CountryCode(const std::string& region) const override { return util()->GetCountryCodeForRegion(region); }
    std::string TrunkPrefix(const std::string& region) const override
    {
        std::string trunk;
        // The true asks for digits only, dropping marks such as "~" that stand for a wait.
        util()->GetNddPrefixForRegion(region, true, &trunk);
        return trunk;
    }
    std::string RegionOf(int countryCode) const override
    {
        std::string region;
        util()->GetRegionCodeForCountryCode(countryCode, &region);
        return region;
    }
    bool Read(const std::string& number, const std::string& region, std::string& national,
              std::string& e164) const override
    {
        PhoneNumber parsed;
        // The region only matters for a number without a country code. On failure both outputs are
        // left untouched.
        if (util()->Parse(number, region, &parsed) != PhoneNumberUtil::NO_PARSING_ERROR)
            return false;
        // For "+49 30 123456" the national form is "030 123456" and the E.164 form "+4930123456".
        util()->Format(parsed, PhoneNumberUtil::NATIONAL, &national);
        util()->Format(parsed, PhoneNumberUtil::E164, &e164);
        return true;
    }
    bool ReadDialled(const std::string& number, const std::string& region, int& countryCode,
                     std::string& e164) const override
    {
        PhoneNumber parsed;
        // Plain Parse does not record where the country code came from; this variant does. From
        // "DE", "0049 30 123456" passes, while "+49 30 123456" has its code from the plus sign and
        // gives false.
        if (util()->ParseAndKeepRawInput(number, region, &parsed) != PhoneNumberUtil::NO_PARSING_ERROR ||
            parsed.country_code_source() != PhoneNumber::FROM_NUMBER_WITH_IDD)
            return false;
        countryCode = parsed.country_code();
        util()->Format(parsed, PhoneNumberUtil::E164, &e164);
        return true;
    }

private:
    // The library's own singleton: read-only after it is made, shared by the threads.
    static PhoneNumberUtil* util() { return PhoneNumberUtil::GetInstance(); }
};
}

extern "C" __attribute__((visibility("default"))) const INumberPlan* PhoneHostNumbers_Plan(int version)
{
    // Made on the first call and owned by the module, so the caller must not delete it.
    static const LibPhoneNumberPlan plan;
    return version == PHONEHOST_NUMBER_PLAN_VERSION ? &plan : nullptr;
}
