/*
 * Starts and stops the game's background services as a group. RunAll can be repeated while they
 * run: a service behind a negated check is left as it is, while the daily missions, the temporary
 * offers and the computer opponent's services are stopped and run anew. StopAll asks no service
 * whether it runs before stopping it.
 */
#include "app/startup/BackgroundServices.h"

#include "ai/ComputerOpponent.h"
#include "app/services/AppReviewsHandler.h"
#include "app/services/ServerData.h"
#include "economy/chests/ChestsHandler.h"
#include "economy/missions/DailyMissionsHandler.h"
#include "economy/offers/PremiumShopHandler.h"
#include "economy/offers/TemporaryOffersHandler.h"
#include "economy/offers/VipHandler.h"
#include "economy/timed/DailyBonusHandler.h"
#include "economy/timed/EnergyRestoring.h"
#include "economy/timed/FortuneWheelHandler.h"
#include "framework/input/FingersGestures.h"
#include "progress/AutoProgressSaver.h"

namespace app {

void BackgroundServices::RunAll() {
    if (!economy::ChestsHandler::IsRunning()) economy::ChestsHandler::Run();
    if (!economy::EnergyRestoring::IsRunning()) economy::EnergyRestoring::Run();
    if (!economy::VipHandler::IsRunning()) economy::VipHandler::Run();
    if (!economy::PremiumShopHandler::IsRunning()) economy::PremiumShopHandler::Run();
    if (!economy::DailyBonusHandler::IsRunning()) economy::DailyBonusHandler::Run();
    if (!economy::FortuneWheelHandler::IsRunning()) economy::FortuneWheelHandler::Run();
    // Restarted on a repeated call, not left alone like the services above: Stop comes only if it
    // runs, Run in either case.
    if (economy::DailyMissionsHandler::IsRunning()) economy::DailyMissionsHandler::Stop();
    economy::DailyMissionsHandler::Run();
    // The difficulty, then the rating, each stopped and run again.
    ai::ComputerOpponent::RunServices();
    if (!framework::FingersGestures::IsRunning()) framework::FingersGestures::Run();
    if (economy::TemporaryOffersHandler::IsRunning()) economy::TemporaryOffersHandler::Stop();
    economy::TemporaryOffersHandler::Run();
    if (!progress::AutoProgressSaver::IsRunning()) progress::AutoProgressSaver::Run();
    // StopAll does not stop this one, so unless it was stopped elsewhere, a later RunAll finds it
    // running and keeps its battle subscription.
    if (!AppReviewsHandler::IsRunning()) AppReviewsHandler::Run();
}

void BackgroundServices::StopAll() {
    economy::ChestsHandler::Stop();
    economy::EnergyRestoring::Stop();
    economy::VipHandler::Stop();
    economy::PremiumShopHandler::Stop();
    economy::DailyBonusHandler::Stop();
    framework::FingersGestures::Stop();
    // RunAll starts no fetch; this cancels one begun elsewhere, so that a late answer does not
    // change the offers after the services have stopped.
    ServerData::Stop();
    economy::TemporaryOffersHandler::Stop();
    economy::FortuneWheelHandler::Stop();
    progress::AutoProgressSaver::Stop();
    economy::DailyMissionsHandler::Stop();
}

}  // namespace app
