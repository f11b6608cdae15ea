#pragma once
// The tutorial demo: a home panel and a garage panel of the panel manager, each carrying one
// part of the "Intro" tutorial, six steps in all (text box, arrow with highlight and message,
// a full-screen picture, a timed message, a gift condition, a tap on a highlight). Every step
// logs "Tutorial Intro step N: <what it shows>"; after the last the stored mark is logged.
namespace Content {

void RegisterTutorialDemoScene();

} // namespace Content
