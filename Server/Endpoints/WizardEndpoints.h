#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace server {

class ApiRouter;
class ApiRequest;
class ServerContext;
struct MemberRecord;

// The sign-up wizard. The e-mail step tells an existing member from a new one; the name step
// makes the member and their session; every later step completes the profile. Each answer
// names the step that follows ("wizardWorkFlow") and the member's whole sequence
// ("signupSteps"), which takes the school step instead of the business step for a student: that
// step is refused before the level is chosen, and the other one after.
class WizardEndpoints {
public:
    static constexpr const char* kEmail = "QVSUW_STEP0100_EMAIL";
    static constexpr const char* kName = "QVSUW_STEP0200_NAME";
    static constexpr const char* kSeniority = "QVSUW_STEP_0300_SENIORITY";
    static constexpr const char* kTitle = "QVSUW_STEP_0400_TITLE";
    static constexpr const char* kEducation = "QVSUW_STEP_0400_EDUCATION";
    static constexpr const char* kInvestorType = "QVSUW_STEP_0500_INVESTORTYPE";
    static constexpr const char* kTags = "QVSUW_STEP_0600_TAGS";
    static constexpr const char* kPicture = "QVSUW_STEP_0700_PICTURE";
    // The refusal of a step posted before the steps its data depends on.
    static constexpr const char* kStepOutOfOrder = "STEP_OUT_OF_ORDER";

    explicit WizardEndpoints(ServerContext& context) : context_(context) {}
    void addRoutes(ApiRouter& router);

    static std::vector<std::string> steps(const MemberRecord& member);

private:
    using StepUpdate = void (*)(ApiRequest&, MemberRecord&, nlohmann::json& wizardData,
                                ServerContext&);
    // A step after the name step: updates the member, records the step and answers.
    void addProfileStep(ApiRouter& router, const char* step, StepUpdate update);
    static nlohmann::json answer(const MemberRecord& member, const std::string& step);
    // Refuses a step whose data depends on steps the member has not taken.
    static void checkOrder(const MemberRecord& member, const std::string& step);

    ServerContext& context_;
};

} // namespace server
