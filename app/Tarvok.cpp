// The program's entry: start the application, create the corrector-plate window (with the design
// named on the command line, if any), run until it closes.
#include "app/Version.h"

#include "vcl/Forms.h"
#include "window/TarvokHosei.h"

#include <exception>

int main(int argc, char** argv) {
    using namespace vcl;
    using TarvokHosei::Form1;
    using TarvokHosei::TForm1;
    try {
        Application.Title = TarvokVersion::ProductName;
        Application.Version = TarvokVersion::Version;
        Application.DesktopId = TarvokVersion::DesktopId;
        Application.Initialize();
        Application.SetCommandLine(argc, argv);
        Application.MainFormOnTaskbar = true;
        Application.CreateForm(Form1);
        // `Tarvok design.tarvok`: a file that cannot be opened gives its message, and the window
        // keeps the start-up design.
        Form1->OpenFromCommandLine(Application.Arguments);
        Application.Run();
    } catch (const std::exception& error) {
        Application.ShowException(error);
        return 1;
    }
    return 0;
}
