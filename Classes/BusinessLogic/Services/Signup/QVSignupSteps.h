/*
 * Fixed string constants, one for each wizard step listed; their text has to stay exactly as
 * spelled because it is the server's.
 */
#pragma once

// The sign-up wizard's step identifiers, as the server names them.
inline constexpr const char* kQVSignupStepEmail = "QVSUW_STEP0100_EMAIL";
inline constexpr const char* kQVSignupStepName = "QVSUW_STEP0200_NAME";
inline constexpr const char* kQVSignupStepSeniority = "QVSUW_STEP_0300_SENIORITY";
inline constexpr const char* kQVSignupStepTitle = "QVSUW_STEP_0400_TITLE";
// Shares the number 0400 with the title step, so the number alone does not identify a step.
inline constexpr const char* kQVSignupStepEducation = "QVSUW_STEP_0400_EDUCATION";
inline constexpr const char* kQVSignupStepInvestorType = "QVSUW_STEP_0500_INVESTORTYPE";
inline constexpr const char* kQVSignupStepTags = "QVSUW_STEP_0600_TAGS";
inline constexpr const char* kQVSignupStepPicture = "QVSUW_STEP_0700_PICTURE";
