/*
 * Offers one fixed survey to the signed-in account and remembers in a record of that account
 * whether it has been started. Both the list request and the start request answer with the same
 * freshly built list, so starting the survey returns a list without it.
 */
#include "Server/SurveyRecords.h"
#include "sandbox/Endpoints/Profile.h"
#include "sandbox/Server/Backend.h"
#include "sandbox/Server/Routes.h"

namespace VEXO::Sandbox {
namespace {

/// The one survey, which is open in an account's first days until it has been started.
constexpr auto SurveyId = "first-impressions";
constexpr int SurveyDays = 14;

// A new account holds false, so it is offered the survey until StartSurvey sets the flag.
struct Surveys {
    static constexpr auto PartName = "surveys";

    bool HasStarted = false;

    static const Schema& Keys();
};
VEXO_RECORD(Surveys, Key("has_started", &Surveys::HasStarted))

void SendSurveys(Call& call) {
    const DateTime joined = call.Me().Read<Profile>().Record.Createdat;
    Server::SurveyInfo info{.Uid = call.Me().Id()};
    // Only the flag decides whether the survey is listed; the window goes along as dates. An
    // account made on the 10th gets the 9th as start and the 24th as end.
    if (!call.Me().Read<Surveys>().HasStarted) {
        info.Surveys.push_back(RefOf(Server::Survey{
            .Id = SurveyId,
            .Name = "First impressions",
            .Desc = "Tell us how your first days as an owner have been.",
            .Url = call.Host.Url() + "/survey/page",
            .StartAt = joined.AddDays(-1),
            .EndAt = joined.AddDays(SurveyDays),
        }));
    }
    call.Send(Server::ResourceEnums::SurveyInfo, info);
}

void StartSurvey(Call& call) {
    if (call.Param("id") != SurveyId)
        throw Refusal::BadRequest("UNKNOWN_SURVEY");
    // Set before the answer is built, since SendSurveys reads it back. A second start changes
    // nothing.
    call.Me().Edit<Surveys>().HasStarted = true;
    SendSurveys(call);
}

void SendSurveyPage(Call& call) {
    // A page that a browser and the platform's web view both read.
    call.AnswerRaw({.Body = "<!doctype html><title>First impressions</title>"
                            "<p>Thank you. The sandbox has no questions to ask.</p>",
                    .ContentType = "text/html; charset=utf-8"});
}

const Feature feature([](Routes& routes) {
    routes.Get("/survey", SendSurveys);
    routes.Post("/survey/start/{id}", StartSurvey);
    routes.Get("/survey/page", SendSurveyPage, Access::Public);
});

} // namespace

} // namespace VEXO::Sandbox
