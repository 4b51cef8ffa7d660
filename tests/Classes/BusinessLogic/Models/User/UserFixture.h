/*
 * Supplies one complete member profile as parsed JSON, so that tests share the same values. The
 * function is inline, which lets several source files include it without clashing definitions, and
 * each call parses the text again, so a caller may change its result freely.
 */
#pragma once

#include "Platform/Foundation/JSON.h"

namespace qvtest {

// A member's profile as the profile request and the login answer carry it.
inline nlohmann::json userFixture() {
    // The QVUser tests repeat these values literally and index into the lists, for example
    // expecting "re" as the second tag, so an edit here has to be matched there.
    return nlohmann::json::parse(R"({
        "unique_id": "prof_ann", "slug": "ann-lee", "type": "PROFILE",
        "created": "2016-01-02T03:04:05Z",
        "first_name": "Ann", "last_name": "Lee", "professional_headline": "Partner at Acme",
        "country": "Switzerland", "country_code": "CH", "phone_number": "+41440000000",
        "summary": "Twenty years in private markets.", "avatar": "https://img.example.com/ann.jpg",
        "company_name": "Acme Capital", "firm_logo": "https://img.example.com/acme.png",
        "firm_id": "firm_acme",
        "tags": [{"name": "Private equity", "slug": "pe"}, {"name": "Real estate", "slug": "re"}],
        "mutual_interests": [{"name": "Private equity", "slug": "pe"}],
        "mutual_contacts": [{"unique_id": "prof_bob", "title": "Bob Stone",
                             "additionalInfo": "Analyst", "type": "PROFILE"}],
        "action": {"type": "USER_CHAT", "title": "Message", "link": "chat/prof_ann"},
        "investor_level": {"code": "QVROLE_0100_EXPERIENCED", "display_title": "Experienced"},
        "investor_type": {"code": "AO", "display_title": "Asset owner",
                          "children": [{"code": "AO_PF", "display_title": "Pension fund"}]}})");
}

} // namespace qvtest
