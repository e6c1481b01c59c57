// The program's command ids, resource numbers and status gadgets.
#pragma once

namespace corvane::app {

namespace Cmd {
// File
inline constexpr int FileNew = 27101;
inline constexpr int FileOpen = 27102;
inline constexpr int FileClose = 27103;
inline constexpr int FileSave = 27104;
inline constexpr int FileSaveAs = 27105;
inline constexpr int FileSaveAll = 27106;
inline constexpr int PrintSetup = 27107;
inline constexpr int PageSetup = 27108;
inline constexpr int Print = 24337;
inline constexpr int PrintPreview = 24340;
inline constexpr int Exit = 24310;
// Edit and Search (answered by the views)
inline constexpr int Cut = 24322;
inline constexpr int Copy = 24323;
inline constexpr int Paste = 24324;
inline constexpr int Delete = 24325;
inline constexpr int SelectAll = 24326;
inline constexpr int Find = 24351;
inline constexpr int RepeatFind = 24353;
// General data and calculation
inline constexpr int ProductionFunctions = 301;
inline constexpr int UserSubroutines = 302;
inline constexpr int Environment = 303;
inline constexpr int AuxiliaryPower = 304;
inline constexpr int CalcSettings = 305;
inline constexpr int OutputControl = 306;
inline constexpr int Optimization = 307;
inline constexpr int UserDefinedInput = 308;
inline constexpr int Run = 402;
inline constexpr int SimulateRun = 403;
// View
inline constexpr int InputSummary = 27121;
inline constexpr int InputDataSet = 27122;
inline constexpr int TextOutput = 27123;
inline constexpr int Index = 27124;
inline constexpr int Messages = 27125;
inline constexpr int SubSystemOverview = 27126;
inline constexpr int NewTable = 504;
inline constexpr int NewGraph = 505;
inline constexpr int NewSankeyDiagram = 11842;
inline constexpr int Calculator = 27141;
inline constexpr int SystemVersion = 19998;
// Help
inline constexpr int HelpContents = 27131;
inline constexpr int HelpUsing = 27132;
inline constexpr int About = 27133;
}  // namespace Cmd

namespace Res {
inline constexpr int MainMenu = 900;
inline constexpr int DocumentMenu = 901;
inline constexpr int Accelerators = 904;
inline constexpr int ProgramIcon = 1001;
inline constexpr int AboutIcon = 1060;
inline constexpr int AboutPicture = 1062;
inline constexpr int StartPicture = 1064;
inline constexpr int AboutDialog = 27301;
inline constexpr int StartDialog = 27309;
}  // namespace Res

// The about box's and start picture's texts.
namespace AboutId {
inline constexpr int Release = 27302;
inline constexpr int Copyright = 27303;
inline constexpr int SpecialBuild = 27304;
inline constexpr int Company = 27305;
inline constexpr int PictureFrame = 1063;
}  // namespace AboutId

// Text gadgets of the status bar.
namespace Gadget {
inline constexpr int Coordinates = 3;
inline constexpr int Zoom = 4;
inline constexpr int Modified = 5;
inline constexpr int ResultsOutOfDate = 6;
}  // namespace Gadget

// The result tables of the View menu: command and title.
struct TTableCommand {
  int Command;
  const char* Title;
};
inline constexpr TTableCommand TableCommands[] = {
    {27201, "System efficiencies"},         {27202, "Energy balance"},
    {27203, "Compositions of fluids"},      {27204, "Heating values"},
    {27213, "Applied fluids"},              {27205, "Data for all pipes"},
    {27206, "Losses in pipes"},             {27207, "Energy and exergy flows"},
    {27209, "Exergy values in the system"}, {27210, "Rotating equipment"},
    {27211, "Motors and generators"},       {27212, "Heat exchanging equipment"},
};

}  // namespace corvane::app
