// The program's entry: start the application, create the corrector-plate window, run until it
// closes.
#include "app/Version.h"

#include "vcl/Forms.h"
#include "window/TarvokHosei.h"

#include <exception>

int main() {
    using namespace vcl;
    using TarvokHosei::Form1;
    using TarvokHosei::TForm1;
    try {
        Application.Title = TarvokVersion::ProductName;
        Application.Version = TarvokVersion::Version;
        Application.DesktopId = TarvokVersion::DesktopId;
        Application.Initialize();
        Application.MainFormOnTaskbar = true;
        Application.CreateForm(Form1);
        Application.Run();
    } catch (const std::exception& error) {
        Application.ShowException(error);
        return 1;
    }
    return 0;
}
