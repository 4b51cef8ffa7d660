/*
 * Takes a person through sign-up, one POST per step. The e-mail and name steps are public and have
 * their own handlers; the name step creates the member and returns a session token. The later
 * steps share one handler, made by addProfileStep, which loads the member, checks the order, calls
 * the step's update function, records the step and saves. The investor level ties them together:
 * steps() derives the sequence from it, and both checkOrder and answer read that sequence. An
 * update function reports a bad value by throwing, which ends the request before the save.
 */
#include "Server/Endpoints/WizardEndpoints.h"

#include "Platform/Foundation/StringUtils.h"
#include "Server/Content/CountryNames.h"
#include "Server/Content/SampleDirectory.h"
#include "Server/Content/Vocabulary.h"
#include "Server/Core/ApiError.h"
#include "Server/Core/ApiRequest.h"
#include "Server/Core/ApiRouter.h"
#include "Server/Core/ServerContext.h"
#include "Server/Core/TextRules.h"
#include "Server/Endpoints/Onboarding.h"
#include "Server/Endpoints/ProfileEndpoints.h"
#include "Server/Endpoints/ProfileJSON.h"

#include <algorithm>

namespace server {

namespace {

// Passed to requiredText as the limit for names, titles, schools and similar short texts.
constexpr size_t kMaximumFieldLength = 200;

// "wizard/<step>/", the path every step is posted to.
std::string stepPath(const char* step) {
    std::string path = "wizard/";
    path.append(step).append("/");
    return path;
}

std::string field(ApiRequest& request, const std::string& name) {
    return request.requiredText(name, kMaximumFieldLength);
}

// Returns the code as it was sent, after checking that CountryNames knows it, so callers can store
// it directly.
std::string countryCode(ApiRequest& request) {
    std::string code = request.requiredText("countryCode");
    if (!CountryNames::isKnown(code))
        throw ApiError::invalidParameter("countryCode", "must be a country code");
    return code;
}

// Sets the value that steps() and checkOrder read, so it decides which step comes fourth. It
// leaves the JSON argument untouched, and the answer then has no "wizardData".
void seniority(ApiRequest& request, MemberRecord& member, nlohmann::json&, ServerContext&) {
    std::string code = request.requiredText("roleCode");
    if (!Vocabulary::investorLevel(code))
        throw ApiError::invalidParameter("roleCode", "names an unknown level");
    member.investorLevel = code;
}

// Reads and checks the whole form before the first write to the member, so a refused value leaves
// the record as it was.
void business(ApiRequest& request, MemberRecord& member, nlohmann::json& data, ServerContext&) {
    std::string jobTitle = field(request, "jobTitle");
    std::string firmName = field(request, "firmName");
    std::string country = countryCode(request);
    // The situation is checked but not stored. Leaving it out is allowed.
    if (auto situation = request.optionalText("type");
        situation && *situation != "in_transition" && *situation != "retired") {
        throw ApiError::invalidParameter("type", "must be in_transition or retired");
    }
    member.headline = jobTitle;
    member.companyName = firmName;
    member.countryCode = country;
    // Clears the firm from an earlier run of this step; otherwise a new name that matches no known
    // firm would keep the old firm's ID.
    member.firmID.reset();
    data = {{"jobTitle", jobTitle}, {"firmName", firmName}, {"countryCode", country}};
    for (const auto& firm : SampleDirectory::shared().firms()) {
        // Case is ignored for ASCII letters, and the directory's spelling wins: "ACME capital"
        // typed for a listed "Acme Capital" is stored and answered as "Acme Capital" with that
        // firm's ID. A name that matches nothing stays as typed, without an ID. The loop does not
        // stop at a match, so with two equal names the later firm is taken.
        if (platform::lowercasedASCII(firm.name) == platform::lowercasedASCII(firmName)) {
            member.firmID = firm.firmID;
            member.companyName = firm.name;
            data["firmId"] = firm.firmID;
            data["firmName"] = firm.name;
        }
    }
}

// Stores the country and a headline made of two fields: "MSc" and "Hill College" become "MSc
// student at Hill College".
void education(ApiRequest& request, MemberRecord& member, nlohmann::json&, ServerContext&) {
    std::string school = field(request, "schoolName");
    std::string degree = field(request, "degree");
    // The values of this field and of the graduation year are not kept; the calls are there for
    // the checks requiredText makes.
    field(request, "field");
    request.requiredText("graduationYear", 9);
    member.countryCode = countryCode(request);
    member.headline = degree + " student at " + school;
}

// The code must pass two tests: it has to be known, and it has to be a leaf, since a group of
// types is known too but too broad to store.
void investorType(ApiRequest& request, MemberRecord& member, nlohmann::json&, ServerContext&) {
    std::string code = request.requiredText("investorType");
    if (!Vocabulary::investorType(code))
        throw ApiError::invalidParameter("investorType", "names an unknown investor type");
    if (!Vocabulary::isInvestorTypeLeaf(code))
        throw ApiError::invalidParameter("investorType", "names a group of types, not a type");
    member.investorType = code;
}

// The new list replaces the old one instead of adding to it. A missing field is handled like an
// empty text.
void interests(ApiRequest& request, MemberRecord& member, nlohmann::json&, ServerContext&) {
    member.tags = ProfileEndpoints::tagSlugs(request.text("tags").value_or(""));
}

// Both parts are optional. What is not posted keeps its earlier value, so the step can be sent
// with neither.
void picture(ApiRequest& request, MemberRecord& member, nlohmann::json& data,
             ServerContext& context) {
    auto biography = request.optionalText("miniBio", 4000);
    if (biography) member.summary = biography;
    if (auto file = request.file("profilePicture"))
        member.avatar =
            ProfileEndpoints::storePicture(context, member.profileID, *file, "profilePicture");
    // Read back from the member and not from the request, so the answer also shows a biography or
    // picture set earlier.
    data = {{"miniBio", member.summary.value_or("")},
            {"profilePicture", ProfileJSON::avatarURL(member, context.origin)}};
}

} // namespace

// The sequence has seven steps, and only the fourth varies. A member without a level gets the
// business step there, which is also what a newcomer sees in the answer to the e-mail step.
std::vector<std::string> WizardEndpoints::steps(const MemberRecord& member) {
    bool student = member.investorLevel && Vocabulary::isStudentLevel(*member.investorLevel);
    return {kEmail,        kName, kSeniority, student ? kEducation : kTitle,
            kInvestorType, kTags, kPicture};
}

void WizardEndpoints::checkOrder(const MemberRecord& member, const std::string& step) {
    // Every later step depends on the level, the one step that cannot be skipped; it decides
    // between the business and the school step, so only the one it leads to is taken.
    if (step == kSeniority) return;
    if (!member.investorLevel)
        throw ApiError(kStepOutOfOrder, "Choose your investor level before this step.");
    // The remaining steps need a level but no fixed order among themselves, so tags may come
    // before the investor type.
    if (step != kTitle && step != kEducation) return;
    const auto sequence = steps(member);
    // For a student the sequence holds kEducation and not kTitle, so posting kTitle ends here; for
    // other levels it is the reverse.
    if (std::find(sequence.begin(), sequence.end(), step) == sequence.end())
        throw ApiError(kStepOutOfOrder, "This step does not follow your investor level.");
}

// "nextStep" is the entry after the given step, so kTags leads to kPicture. It is left out after
// kPicture, the last one, and for a step that is not in the member's sequence.
nlohmann::json WizardEndpoints::answer(const MemberRecord& member, const std::string& step) {
    auto sequence = steps(member);
    nlohmann::json workflow = {{"currentStep", step}};
    auto position = std::find(sequence.begin(), sequence.end(), step);
    if (position != sequence.end() && position + 1 != sequence.end())
        workflow["nextStep"] = *(position + 1);
    return {{"wizardWorkFlow", workflow}, {"signupSteps", sequence}};
}

// The handler keeps the step's pointer and not a copy of its text, so pass a string that lives as
// long as the router, such as the class's constants. The picture step gets the larger body limit
// because it carries a file.
void WizardEndpoints::addProfileStep(ApiRouter& router, const char* step, StepUpdate update) {
    router.add(
        "POST", stepPath(step), ApiRouter::Access::Member,
        [this, step, update](ApiRequest& request) {
            auto member = context_.members.find(request.profileID());
            if (!member) throw ApiError::notFound("Your profile");
            // Comes before the update, so a step out of order changes nothing.
            checkOrder(*member, step);
            // Starts as JSON null. An update function with nothing to report leaves it so, and
            // "wizardData" is then omitted below.
            nlohmann::json data;
            update(request, *member, data, context_);
            auto& done = member->wizardCompleted;
            // A step may be posted again to correct it; it is still listed once.
            if (std::find(done.begin(), done.end(), step) == done.end()) done.push_back(step);
            context_.members.update(*member);
            // Built after the update, because the level step changes the sequence: a student level
            // just chosen must already give kEducation as "nextStep".
            nlohmann::json payload = answer(*member, step);
            if (!data.is_null()) payload["wizardData"] = data;
            return ApiAnswer(payload);
        },
        std::string_view(step) == kPicture ? ApiRouter::kMaximumUploadBytes
                                           : ApiRouter::kMaximumFormBytes);
}

void WizardEndpoints::addRoutes(ApiRouter& router) {
    // Changes nothing in the store; it only looks the address up. The answer's code tells the
    // client whether to go on to the name step or to greet an existing member.
    router.add("POST", stepPath(kEmail), ApiRouter::Access::Public, [this](ApiRequest& request) {
        std::string email = request.requiredText("email");
        if (!TextRules::isEmailAddress(email))
            throw ApiError::invalidParameter("email", "must be an e-mail address");
        auto member = context_.members.findByEmail(email);
        if (!member) {
            // An unsaved blank record, needed only because answer() derives the sequence from a
            // member.
            MemberRecord newcomer;
            return ApiAnswer::withCode(answer(newcomer, kEmail), "SUCCESS_NEWUSER");
        }
        nlohmann::json payload = answer(*member, kEmail);
        payload["wizardData"] = {{"email", email},
                                 {"greetings", "Welcome back, " + member->firstName},
                                 {"pictureUrl", ProfileJSON::avatarURL(*member, context_.origin)}};
        return ApiAnswer::withCode(payload, "SUCCESS_EXISTINGUSER");
    });

    router.add("POST", stepPath(kName), ApiRouter::Access::Public, [this](ApiRequest& request) {
        std::string email = request.requiredText("email");
        if (!TextRules::isEmailAddress(email))
            throw ApiError::invalidParameter("email", "must be an e-mail address");
        std::string firstName = field(request, "firstName");
        std::string lastName = field(request, "lastName");
        std::string password = request.text("password").value_or("");
        Onboarding::checkPassword(password, "password");
        // Called after the checks of the form's fields, so a form refused for a bad value does not
        // reach it, and before the member is created.
        Onboarding::admitSignUp(context_, request);
        Onboarding onboarding(context_);
        auto member = onboarding.createMember(email, firstName, lastName, password);
        // The e-mail step had no member to record itself on, so it is marked here together with
        // the name step.
        member.wizardCompleted = {kEmail, kName};
        context_.members.update(member);
        auto session = onboarding.signIn(member);
        nlohmann::json payload = answer(member, kName);
        // The token belongs to the session just opened; the later steps are registered for
        // members, so the client needs it to go on.
        payload["wizardData"] = {{"firstName", firstName},
                                 {"lastName", lastName},
                                 {"unique_id", member.profileID},
                                 {"token", session["token"]}};
        return ApiAnswer(payload);
    });

    // Each line ties a step to the function that applies it. A new step needs a line here and a
    // place in steps(), or its answer has no "nextStep".
    addProfileStep(router, kSeniority, seniority);
    addProfileStep(router, kTitle, business);
    addProfileStep(router, kEducation, education);
    addProfileStep(router, kInvestorType, investorType);
    addProfileStep(router, kTags, interests);
    addProfileStep(router, kPicture, picture);
}

} // namespace server
