// The design as a document in the window, with no display: the title and its "*", what counts as
// a change, the unsaved-changes question before each way of losing one, 新規, saving and opening,
// recent files, CSV export, the command line and dropped files.
#include "DocumentFixture.h"

#include "window/DocumentNames.h"
#include "window/SettingsFile.h"
#include "window/TarvokKaiseki.h"

#include "document/DesignDocument.h"
#include "document/Settings.h"
#include "vcl/headless/Headless.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using tarvok_test::DocumentFixture;
using tarvok_test::Exists;
using tarvok_test::FirstDifference;
using tarvok_test::ReadBytes;
using tarvok_test::TakeSnapshot;
using tarvok_test::WriteBytes;
using TarvokHosei::TForm1;
using vcl::TSaveChangesAnswer;

// A name with Japanese characters and a space, used wherever a saved path must survive the UTF-8
// round trip into a file name, a title and the list of recent files.
const std::string JapaneseName = "補正板 20cm.tarvok";

// --- the texts -------------------------------------------------------------------------------

TEST(DocumentNames, TitleNamesTheProgramTheFileAndUnsavedChanges) {
    // An empty path stands for a design that has never been saved; `title` is the exact caption
    // expected.
    struct Case {
        const char* name;
        const char* path;
        bool modified;
        const char* title;
    };
    // Only the last part of the path goes into the title, with "*" in front when changed. For
    // example, "/home/me/plate.tarvok" changed gives "*plate.tarvok - Tarvok". The "/a.b/c" case
    // shows that a dot in a folder name does not cut the file name short.
    const Case cases[] = {
        {"no file", "", false, "Tarvok"},
        {"no file, changed", "", true, "*Tarvok"},
        {"a file", "/home/me/plate.tarvok", false, "plate.tarvok - Tarvok"},
        {"a file, changed", "/home/me/plate.tarvok", true, "*plate.tarvok - Tarvok"},
        {"Japanese with a space", "/tmp/補正板 20cm.tarvok", false, "補正板 20cm.tarvok - Tarvok"},
        {"a folder with a dot", "/a.b/c", false, "c - Tarvok"},
    };
    // Each failure is tagged with the case name, so one table covers every kind of title.
    for (const Case& c : cases)
        EXPECT_EQ(TarvokHosei::WindowTitle(c.path, c.modified), c.title) << c.name;
}

TEST(DocumentNames, TheCommandLineNamesTheFirstPathAndIgnoresOptions) {
    // `path` is the design path expected from `arguments`, or "" when none qualifies.
    struct Case {
        const char* name;
        std::vector<vcl::String> arguments;
        const char* path;
    };
    // The first argument that is neither empty nor an option wins. A bare "-" still counts as an
    // option, and every later path is ignored.
    const Case cases[] = {
        {"none", {}, ""},
        {"options only", {"-platform", "--verbose"}, ""},
        {"a path", {"plate.tarvok"}, "plate.tarvok"},
        {"options before and after", {"-x", "a.tarvok", "-y"}, "a.tarvok"},
        {"a second path ignored", {"a.tarvok", "b.tarvok"}, "a.tarvok"},
        {"an empty argument skipped", {"", "b.tarvok"}, "b.tarvok"},
        {"a lone dash is an option", {"-", "c.tarvok"}, "c.tarvok"},
        {"Japanese with a space", {"補正板 20cm.tarvok"}, "補正板 20cm.tarvok"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TarvokHosei::DesignPathFromArguments(c.arguments), c.path) << c.name;
}

TEST(DocumentNames, RecentCaptionsCarryAnAccessNumberAndKeepAmpersands) {
    // "&n " gives the item its access key, and each "&" already in the path is doubled so the menu
    // shows it as written. For example, "R&D" becomes "R&&D".
    EXPECT_EQ(TarvokHosei::RecentCaption(1, "/tmp/a.tarvok"), "&1 /tmp/a.tarvok");
    EXPECT_EQ(TarvokHosei::RecentCaption(8, "/tmp/R&D/b.tarvok"), "&8 /tmp/R&&D/b.tarvok");
}

TEST(DocumentNames, OnlyDesignFilesCountAsDesigns) {
    // The extension is matched without regard to case, so "A.TARVOK" counts. Only the final
    // extension counts, so "a.tarvok.txt" is refused, and so is a bare ".tarvok" with nothing
    // before the dot.
    EXPECT_TRUE(TarvokHosei::IsDesignFileName("/tmp/a.tarvok"));
    EXPECT_TRUE(TarvokHosei::IsDesignFileName("C:\\Plans\\A.TARVOK"));
    EXPECT_FALSE(TarvokHosei::IsDesignFileName("/tmp/a.tarvok.txt"));
    EXPECT_FALSE(TarvokHosei::IsDesignFileName("/tmp/a.csv"));
    EXPECT_FALSE(TarvokHosei::IsDesignFileName(".tarvok"));
}

// --- the title and what counts as a change ---------------------------------------------------

TEST(Document, AFreshStartIsTheStartUpDesignWithNoChanges) {
    DocumentFixture f;
    EXPECT_EQ(f.Title(), "Tarvok");
    EXPECT_FALSE(f.form.Modified());
    // A fresh window holds a default-constructed design, which is the baseline every later change
    // is measured against.
    EXPECT_EQ(f.form.CurrentDocument(), document::DesignDocument{});
    EXPECT_TRUE(f.form.FileName().empty());
    // An empty list of recent files leaves the sub-menu there but greyed.
    EXPECT_FALSE(f.form.Menu->Find("MenuRecent")->Enabled);
}

// Undoing means putting the start-up value back, not pressing an undo command. The star must then
// disappear, so "changed" means differing from the baseline, not merely having been edited.
TEST(Document, EveryKindOfChangeGetsTheStarAndUndoingItRemovesIt) {
    struct Case {
        const char* name;
        std::function<void(DocumentFixture&)> change;
        std::function<void(DocumentFixture&)> undo;
    };
    // Wraps a menu click as a change or undo step.
    const auto menu = [](const char* item) {
        return [item](DocumentFixture& f) { f.Choose(item); };
    };
    // A pointer-to-member lets one helper reach any of the five fields. The text is typed but not
    // accepted.
    const auto typed = [](vcl::TEdit* TForm1::*field, const char* text) {
        return [field, text](DocumentFixture& f) { DocumentFixture::Type(f.form.*field, text); };
    };
    // Sets the text directly and then runs `Button3Click`, which is how these tests accept the
    // fields.
    const auto accepted = [](vcl::TEdit* TForm1::*field, const char* text) {
        return [field, text](DocumentFixture& f) {
            (f.form.*field)->Text = text;
            f.form.Button3Click(nullptr);
        };
    };
    // Opens the analysis window, sets the wavelength and runs its button, so the value is accepted
    // there.
    const auto analysis = [](const char* text) {
        return [text](DocumentFixture& f) {
            f.Choose("MenuAnalysis");
            f.form.FormKaiseki->EditHacho->Text = text;
            f.form.FormKaiseki->ButtonKaisekiClick(nullptr);
        };
    };
    // The undo values are the start-up ones: 25.2, 100, 12.6, 1.1, 1.52, classical, step 10, mm
    // and 550. "12.60" against "12.6" shows that typed text is compared as text, not as the number
    // it parses to. An empty "k" also counts as a change.
    const Case cases[] = {
        {"aperture typed", typed(&TForm1::EditKokei, "30"), typed(&TForm1::EditKokei, "25.2")},
        {"mirror radius typed", typed(&TForm1::EditKMH, "1"), typed(&TForm1::EditKMH, "100")},
        {"plate radius typed", typed(&TForm1::EditHKei, "12.60"), typed(&TForm1::EditHKei, "12.6")},
        {"k typed", typed(&TForm1::EditHP, ""), typed(&TForm1::EditHP, "1.1")},
        {"n typed", typed(&TForm1::EditN, "1.5"), typed(&TForm1::EditN, "1.52")},
        {"plate radius accepted", accepted(&TForm1::EditHKei, "10"),
         accepted(&TForm1::EditHKei, "12.6")},
        {"aperture accepted", accepted(&TForm1::EditKokei, "30"),
         menu("MenuNew")}, // a typed aperture stays typed: only 新規 brings the start back
        {"method", menu("MenuExact"), menu("MenuClassical")},
        {"step", menu("MenuStep2"), menu("MenuStep10")},
        {"unit", menu("MenuUnitUm"), menu("MenuUnitMm")},
        {"wavelength accepted", analysis("600"), analysis("550")},
        {"wavelength typed",
         [](DocumentFixture& f) {
             // The Abbe field lives in the analysis window, so that window must be open before
             // typing into it.
             f.Choose("MenuAnalysis");
             DocumentFixture::Type(f.form.FormKaiseki->EditAbbe, "50");
         },
         [](DocumentFixture& f) { DocumentFixture::Type(f.form.FormKaiseki->EditAbbe, "64.2"); }},
    };
    // Each case gets a fresh fixture, so one case's change cannot leak into the next.
    for (const Case& c : cases) {
        DocumentFixture f;
        // The 新規 undo may ask about the unsaved change, and answering 保存しない lets it go on.
        DocumentFixture::Answer(TSaveChangesAnswer::DontSave);
        c.change(f);
        EXPECT_TRUE(f.form.Modified()) << c.name;
        EXPECT_EQ(f.Title(), "*Tarvok") << c.name;
        c.undo(f);
        EXPECT_FALSE(f.form.Modified()) << c.name;
        EXPECT_EQ(f.Title(), "Tarvok") << c.name;
    }
}

TEST(Document, SavingNamesTheWindowAndAChangeAfterGetsTheStar) {
    DocumentFixture f;
    // The file goes inside the fixture's own temporary folder, under the Japanese name.
    const std::string path = f.folder.File(JapaneseName);
    f.SaveAs(path);
    EXPECT_TRUE(Exists(path));
    EXPECT_EQ(f.Title(), JapaneseName + " - Tarvok");
    EXPECT_EQ(f.form.FileName(), path);
    f.Choose("MenuStep5");
    EXPECT_EQ(f.Title(), "*" + JapaneseName + " - Tarvok");
    // 上書き保存 writes the same file without a dialog.
    const auto dialogs = vcl::headless::FileDialogs().size();
    f.Choose("MenuSave");
    EXPECT_EQ(vcl::headless::FileDialogs().size(), dialogs);
    EXPECT_EQ(f.Title(), JapaneseName + " - Tarvok");
    // The saved file is TOML text, and the step chosen after the first save must be in it.
    EXPECT_NE(ReadBytes(path).find("step_mm = 5"), std::string::npos) << ReadBytes(path);
}

TEST(Document, TheSaveDialogOffersTheDesignFilterAndStartsInTheLastFolder) {
    DocumentFixture f;
    // The first save records the folder and the name that the next dialog starts from.
    f.SaveAs(f.folder.File("a.tarvok"));
    f.Choose("MenuSaveAs");
    const auto& dialogs = vcl::headless::FileDialogs();
    // There are two dialogs: the first 名前を付けて保存 and this one. The file-name answer is still set,
    // so this one saves again.
    ASSERT_EQ(dialogs.size(), 2u);
    const vcl::TFileDialogOptions& second = dialogs.back();
    EXPECT_EQ(second.Kind, vcl::TFileDialogKind::Save);
    ASSERT_EQ(second.Filters.size(), 1u);
    EXPECT_EQ(second.Filters[0].Name, "Tarvok 設計");
    EXPECT_EQ(second.Filters[0].Extension, "tarvok");
    EXPECT_EQ(second.Folder, vcl::Utf8FromPath(f.folder.Path()));
    // The dialog offers only the bare file name, while its folder is given separately.
    EXPECT_EQ(second.FileName, "a.tarvok");
}

// --- the question ----------------------------------------------------------------------------

// Each way of leaving the design asks when there are changes. キャンセル keeps the window and the
// design as they were; 保存しない goes on.
TEST(Document, TheQuestionComesBeforeEveryWayOfLosingChanges) {
    struct Case {
        const char* name;
        std::function<void(DocumentFixture&)> leave;
        // Tells whether the leaving step went ahead after 保存しない.
        std::function<bool(DocumentFixture&)> wentOn;
    };
    // Going ahead means the window closed, the start-up design came back unchanged, or
    // other.tarvok became the current file.
    const auto closed = [](DocumentFixture& f) { return f.form.Closed(); };
    const auto startUpAgain = [](DocumentFixture& f) {
        return f.form.CurrentDocument() == document::DesignDocument{} && !f.form.Modified();
    };
    const auto opened = [](DocumentFixture& f) {
        return f.form.FileName() == f.folder.File("other.tarvok");
    };
    // "a recent file" relies on other.tarvok being the only entry in the list, which the set-up
    // below makes.
    const Case cases[] = {
        {"終了 button", [](DocumentFixture& f) { f.form.Button1->Click(); }, closed},
        {"ファイル > 終了", [](DocumentFixture& f) { f.Choose("MenuExit"); }, closed},
        {"close box", [](DocumentFixture& f) { f.form.Close(); }, closed},
        {"新規", [](DocumentFixture& f) { f.Choose("MenuNew"); }, startUpAgain},
        {"開く",
         [](DocumentFixture& f) {
             DocumentFixture::FileName(f.folder.File("other.tarvok"));
             f.Choose("MenuOpen");
         },
         opened},
        {"a recent file", [](DocumentFixture& f) { f.Choose("MenuRecent1"); }, opened},
        {"a dropped file",
         [](DocumentFixture& f) { f.form.DropFiles({f.folder.File("other.tarvok")}); }, opened},
    };
    // Every way of leaving is run under both answers, which makes fourteen runs.
    for (const TSaveChangesAnswer answer :
         {TSaveChangesAnswer::Cancel, TSaveChangesAnswer::DontSave})
        for (const Case& c : cases) {
            const std::string name =
                std::string(c.name) +
                (answer == TSaveChangesAnswer::Cancel ? ", キャンセル" : ", 保存しない");
            // A fresh window is used each run, so recent files and recorded dialogs start empty.
            DocumentFixture f;
            // A saved design to open, which is also the one recent file.
            f.Choose("MenuExact");
            f.SaveAs(f.folder.File("other.tarvok"));
            // 新規 after a save asks nothing. The assertion below confirms that no change is left
            // over.
            f.Choose("MenuNew");
            ASSERT_FALSE(f.form.Modified()) << name;
            // This plate radius, once accepted, is the one unsaved change that the question is
            // about.
            f.form.EditHKei->Text = "10";
            f.form.Button3Click(nullptr);
            const auto before = TakeSnapshot(f.form);
            // Clears what the set-up recorded, so the count below covers only the leaving step.
            // The answer is set again after it.
            vcl::headless::Reset();
            DocumentFixture::Answer(answer);
            c.leave(f);
            // Exactly one question is asked, whichever way of leaving is used.
            ASSERT_EQ(vcl::headless::Questions().size(), 1u) << name;
            EXPECT_EQ(vcl::headless::Questions()[0], "変更を保存しますか？") << name;
            if (answer == TSaveChangesAnswer::Cancel) {
                EXPECT_FALSE(f.form.Closed()) << name;
                // Under キャンセル nothing shown may differ, down to the pixels and the unit values.
                EXPECT_EQ(FirstDifference(before, TakeSnapshot(f.form)), "") << name;
                EXPECT_TRUE(f.form.Modified()) << name;
            } else {
                EXPECT_TRUE(c.wentOn(f)) << name;
            }
        }
}

TEST(Document, WithNoChangesNothingIsAsked) {
    DocumentFixture f;
    // 新規 and close are both checked here. Neither may ask when nothing has changed.
    f.Choose("MenuNew");
    f.form.Close();
    EXPECT_TRUE(vcl::headless::Questions().empty());
    EXPECT_TRUE(f.form.Closed());
}

TEST(Document, 保存InTheQuestionSavesFirstAndACancelledSaveKeepsTheWindow) {
    DocumentFixture f;
    // Switching the unit makes a change that must be saved before closing.
    f.Choose("MenuUnitUm");
    DocumentFixture::Answer(TSaveChangesAnswer::Save);
    // The never-saved design asks for a name; cancelling that dialog keeps the window.
    f.form.Close();
    EXPECT_FALSE(f.form.Closed());
    // The single dialog is the save dialog that was cancelled. No answer had been set for it, so
    // no name came back.
    EXPECT_EQ(vcl::headless::FileDialogs().size(), 1u);
    const std::string path = f.folder.File("kept.tarvok");
    // With a name supplied, the second close saves first and then closes.
    DocumentFixture::FileName(path);
    f.form.Close();
    EXPECT_TRUE(f.form.Closed());
    // The unit chosen before closing must be in the written file.
    EXPECT_NE(ReadBytes(path).find("unit = \"um\""), std::string::npos) << ReadBytes(path);
}

// --- 新規, 保存 and 開く
// ---------------------------------------------------------------------------

TEST(Document, 新規BringsBackTheStartUpWindow) {
    // The start-up snapshot is taken before a second window exists. The snapshot also reads the
    // `TarvokHosei` namespace values, which a later calculation would overwrite.
    DocumentFixture fresh;
    const auto startUp = TakeSnapshot(fresh.form);
    DocumentFixture f;
    // The set-up changes the aperture, the plate, the method and the step, then saves. That way 新規
    // is tested against a named, saved design.
    f.form.EditKokei->Text = "30";
    f.form.EditHKei->Text = "14";
    f.form.Button3Click(nullptr);
    f.Choose("MenuExact");
    f.Choose("MenuStep1");
    f.SaveAs(f.folder.File("a.tarvok"));
    f.Choose("MenuNew");
    // After 新規 the window must match the start-up snapshot exactly.
    EXPECT_EQ(FirstDifference(startUp, TakeSnapshot(f.form)), "");
    EXPECT_EQ(f.Title(), "Tarvok");
    EXPECT_TRUE(f.form.FileName().empty());
    // The menu checks go back to classical and step 10 too.
    EXPECT_TRUE(f.form.Menu->Find("MenuClassical")->Checked);
    EXPECT_TRUE(f.form.Menu->Find("MenuStep10")->Checked);
    // The aperture follows the plate again.
    f.form.EditHKei->Text = "10";
    f.form.Button3Click(nullptr);
    EXPECT_EQ(f.form.EditKokei->Text.Value(), "20");
}

TEST(Document, ARefusedFieldStopsTheSaveWithItsMessageAndWritesNothing) {
    // Both kinds of save are run, each in a fresh window.
    for (const char* item : {"MenuSaveAs", "MenuSave"}) {
        DocumentFixture f;
        const std::string path = f.folder.File("never.tarvok");
        DocumentFixture::FileName(path);
        // "abc" is typed but not accepted, so only the save's own check can refuse it.
        DocumentFixture::Type(f.form.EditHKei, "abc");
        f.Choose(item);
        // A single message, captioned 入力の確認, is expected.
        ASSERT_EQ(vcl::headless::Messages().size(), 1u) << item;
        EXPECT_EQ(vcl::headless::Messages()[0].Caption, "入力の確認") << item;
        // The field check comes before any save dialog is shown.
        EXPECT_TRUE(vcl::headless::FileDialogs().empty()) << item;
        EXPECT_FALSE(Exists(path)) << item;
        // The typed text is still an unsaved change, so the star stays.
        EXPECT_EQ(f.Title(), "*Tarvok") << item;
    }
}

// Every saved setting is changed here: the five fields, the method, the step, the unit, the
// wavelength and the Abbe number.
TEST(Document, ASavedDesignOpensWithTheSameValuesListAndSettings) {
    DocumentFixture f;
    f.form.EditKokei->Text = "31.7";
    f.form.EditKMH->Text = "123.4";
    f.form.EditHKei->Text = "13.3";
    f.form.EditHP->Text = "1.25";
    f.form.EditN->Text = "1.4585";
    f.form.Button3Click(nullptr);
    f.Choose("MenuExact");
    f.Choose("MenuStep2");
    f.Choose("MenuUnitUm");
    f.Choose("MenuAnalysis");
    f.form.FormKaiseki->EditHacho->Text = "587.6";
    f.form.FormKaiseki->EditAbbe->Text = "67.8";
    f.form.FormKaiseki->ButtonKaisekiClick(nullptr);
    const std::string path = f.folder.File(JapaneseName);
    f.SaveAs(path);
    // The design and everything shown are captured at the moment of saving, for comparison after
    // opening.
    const document::DesignDocument saved = f.form.CurrentDocument();
    const auto shown = TakeSnapshot(f.form);

    // A second window, with its own settings file, opens the file written by the first.
    DocumentFixture g;
    g.Open(path);
    EXPECT_EQ(g.form.CurrentDocument(), saved);
    EXPECT_EQ(FirstDifference(shown, TakeSnapshot(g.form)), "");
    EXPECT_TRUE(g.form.Menu->Find("MenuExact")->Checked);
    EXPECT_TRUE(g.form.Menu->Find("MenuStep2")->Checked);
    EXPECT_TRUE(g.form.Menu->Find("MenuUnitUm")->Checked);
    EXPECT_EQ(g.Title(), JapaneseName + " - Tarvok");
    // The analysis window opened later shows the file's values.
    g.Choose("MenuAnalysis");
    EXPECT_EQ(g.form.FormKaiseki->EditHacho->Text.Value(), "587.6");
    EXPECT_EQ(g.form.FormKaiseki->EditAbbe->Text.Value(), "67.8");
    // Opening a file is not a change.
    EXPECT_FALSE(g.form.Modified());
}

TEST(Document, ARefusedFileGivesItsMessageAndChangesNothing) {
    struct Case {
        const char* name;
        // When `bytes` is null, no file is written at all.
        const char* bytes; // nullptr: no file at all
        const char* inMessage;
    };
    const Case cases[] = {
        {"missing", nullptr, "broken.tarvok"},
        {"not TOML", "format = = 1\n", "broken.tarvok"},
        {"a value the fields refuse",
         "format = 1\n[design]\nmirror_diameter_cm = 25.2\nmirror_radius_cm = 100\n"
         "plate_radius_cm = 1500\nplate_parameter = 1.1\nglass_index = 1.52\n"
         "mirror_follows_plate = true\n",
         "design.plate_radius_cm"},
    };
    for (const Case& c : cases) {
        DocumentFixture f;
        // The step change gives the window an unsaved change. A refused open must leave that
        // change and its star in place.
        f.Choose("MenuStep5");
        const auto before = TakeSnapshot(f.form);
        const std::string path = f.folder.File("broken.tarvok");
        if (c.bytes)
            WriteBytes(path, c.bytes);
        // Clears what the set-up recorded, so the message count covers only the open.
        vcl::headless::Reset();
        // `Open` answers 保存しない to the question that the step change raises.
        f.Open(path);
        ASSERT_EQ(vcl::headless::Messages().size(), 1u) << c.name;
        EXPECT_NE(vcl::headless::Messages()[0].Text.find(c.inMessage), std::string::npos)
            << c.name << ": " << vcl::headless::Messages()[0].Text;
        EXPECT_EQ(FirstDifference(before, TakeSnapshot(f.form)), "") << c.name;
        // A refused file is neither made current nor added to the recent files.
        EXPECT_TRUE(f.form.FileName().empty()) << c.name;
        EXPECT_EQ(f.Title(), "*Tarvok") << c.name;
        EXPECT_TRUE(f.form.FileSettings().RecentFiles.empty()) << c.name;
    }
}

// --- recent files ----------------------------------------------------------------------------

TEST(Document, RecentFilesAreTheLastEightNewestFirstWithAccessNumbers) {
    DocumentFixture f;
    std::vector<std::string> paths;
    for (int i = 1; i <= 9; ++i) {
        // Nine saves are made, plate1 to plate9, one more than the list keeps.
        paths.push_back(f.folder.File("plate" + tarvok_test::Decimal(std::int64_t{i}) + ".tarvok"));
        f.SaveAs(paths.back());
    }
    // Opening an older one brings it to the front.
    f.Open(paths[4]);
    const std::vector<std::string> expected = {paths[4], paths[8], paths[7], paths[6],
                                               paths[5], paths[3], paths[2], paths[1]};
    EXPECT_EQ(f.form.FileSettings().RecentFiles, expected);
    const auto items = f.form.Menu->Find("MenuRecent")->Items();
    ASSERT_EQ(items.size(), 8u);
    // The captions are numbered from 1 in list order, through the same `RecentCaption` tested
    // above.
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->Caption.Value(),
                  TarvokHosei::RecentCaption(static_cast<int>(i) + 1, expected[i]));
    // The list is in the settings file, for the next start.
    EXPECT_EQ(TarvokHosei::LoadSettings(f.form.SettingsFile).RecentFiles, expected);
}

TEST(Document, ARecentFileOpensAndAMissingOneIsRemovedWithAMessage) {
    DocumentFixture f;
    const std::string kept = f.folder.File("kept.tarvok");
    const std::string gone = f.folder.File("gone.tarvok");
    // Different steps tell the two saved files apart once they are opened.
    f.Choose("MenuStep2");
    f.SaveAs(kept);
    f.Choose("MenuStep1");
    f.SaveAs(gone);
    // The newest entry now points at a file that no longer exists.
    std::filesystem::remove(vcl::PathFromUtf8(gone));
    const auto before = TakeSnapshot(f.form);
    vcl::headless::Reset();
    f.Choose("MenuRecent1"); // gone.tarvok, the newest
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_NE(vcl::headless::Messages()[0].Text.find("gone.tarvok"), std::string::npos);
    // A missing file changes nothing shown. It is dropped from the list and the menu.
    EXPECT_EQ(FirstDifference(before, TakeSnapshot(f.form)), "");
    EXPECT_EQ(f.form.FileSettings().RecentFiles, std::vector<std::string>{kept});
    ASSERT_EQ(f.form.Menu->Find("MenuRecent")->Items().size(), 1u);
    f.Choose("MenuRecent1"); // kept.tarvok, now the only one
    EXPECT_EQ(f.form.FileName(), kept);
    // Step 2 being checked proves kept.tarvok's own contents were loaded.
    EXPECT_TRUE(f.form.Menu->Find("MenuStep2")->Checked);
}

// Built by hand, not with `DocumentFixture`, so the settings file already holds bad bytes before
// the window is created.
TEST(Document, ABrokenSettingsFileIsIgnoredAndRewritten) {
    tarvok_test::TempFolder folder;
    const auto settings = folder.Path() / "settings.toml";
    WriteBytes(vcl::Utf8FromPath(settings), "recent_files = [ [[[ not toml\n\x01\x02");
    vcl::headless::Reset();
    tarvok_test::LocaleGuard locale(".");
    TForm1 form(nullptr);
    form.SettingsFile = settings;
    form.CreateWindow();
    // The unreadable settings give an empty list, and start-up goes on as normal.
    EXPECT_TRUE(form.FileSettings().RecentFiles.empty());
    EXPECT_EQ(form.Caption.Value(), "Tarvok");
    // The save dialog answers with a file in the same folder.
    vcl::headless::SetFileNameAnswer([&](const vcl::TFileDialogOptions&) {
        return std::optional<vcl::String>(vcl::Utf8FromPath(folder.Path() / "a.tarvok"));
    });
    form.Menu->Find("MenuSaveAs")->Click();
    // Saving rewrites the settings file, which now reads back with a single recent file.
    EXPECT_EQ(TarvokHosei::LoadSettings(settings).RecentFiles,
              std::vector<std::string>{vcl::Utf8FromPath(folder.Path() / "a.tarvok")});
    // No fixture destructor runs here, so the headless answers are cleared by hand.
    vcl::headless::Reset();
}

// --- CSV, command line, dropping -------------------------------------------------------------

// The CSV read back: its numbers against the rows the list shows, to the 1 nm the file keeps.
TEST(Document, CsvHoldsTheRowsListedNow) {
    DocumentFixture f;
    // The method, step and unit are changed so the exported rows differ from start-up. These
    // changes also leave the window changed.
    f.Choose("MenuExact");
    f.Choose("MenuStep5");
    f.Choose("MenuUnitUm");
    const std::string path = f.folder.File("profile.csv");
    DocumentFixture::FileName(path);
    f.Choose("MenuExportCsv");
    ASSERT_EQ(vcl::headless::FileDialogs().back().Filters.at(0).Extension, "csv");
    const std::string text = ReadBytes(path);
    std::vector<std::string> lines;
    // Each line must end in CRLF. A last line without one makes the search fail and the test stop.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find("\r\n", start);
        ASSERT_NE(end, std::string::npos) << "every line ends in CRLF";
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    const auto& rows = f.form.Rows();
    // The file holds one header line plus one line per listed row.
    ASSERT_EQ(lines.size(), rows.size() + 1);
    EXPECT_EQ(lines[0], "zone_radius_mm,depth_mm,depth_um");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        double radiusMm = 0, depthMm = 0, depthUm = 0;
        ASSERT_EQ(std::sscanf(lines[i + 1].c_str(), "%lf,%lf,%lf", &radiusMm, &depthMm, &depthUm),
                  3)
            << lines[i + 1];
        // The row values are in cm. Radius × 10 gives mm, for example 1.5 cm gives 15. Depth × 10
        // gives mm within 0.5e-6, and depth × 1e4 gives µm within 0.5e-3.
        EXPECT_NEAR(radiusMm, rows[i].Radius * 10, 1e-9) << i;
        EXPECT_NEAR(depthMm, rows[i].Depth * 10, 0.5e-6) << i;
        EXPECT_NEAR(depthUm, rows[i].Depth * 1e4, 0.5e-3) << i;
    }
    // Exporting is not saving: the title and the list of recent files stay.
    EXPECT_EQ(f.Title(), "*Tarvok");
    EXPECT_TRUE(f.form.FileSettings().RecentFiles.empty());
}

TEST(Document, TheCommandLineOpensItsDesignOrKeepsTheStartUpOne) {
    // The saver writes a good design with step 1, and a second file with "format = 2", which the
    // window refuses.
    DocumentFixture saver;
    const std::string good = saver.folder.File(JapaneseName);
    saver.Choose("MenuStep1");
    saver.SaveAs(good);
    const std::string broken = saver.folder.File("broken.tarvok");
    WriteBytes(broken, "format = 2\n");

    DocumentFixture startUp;
    const auto fresh = TakeSnapshot(startUp.form);

    DocumentFixture opened;
    // "-style" is skipped as an option and the good path opens. The broken path is a second path,
    // so it is never read, and no message is shown.
    opened.form.OpenFromCommandLine({"-style", good, broken});
    EXPECT_EQ(opened.form.FileName(), good);
    EXPECT_TRUE(opened.form.Menu->Find("MenuStep1")->Checked);
    EXPECT_EQ(opened.Title(), JapaneseName + " - Tarvok");
    EXPECT_TRUE(vcl::headless::Messages().empty());

    DocumentFixture refused;
    // The refused file gives one message naming it. The window stays at start-up, with no star and
    // no question asked.
    refused.form.OpenFromCommandLine({broken});
    ASSERT_EQ(vcl::headless::Messages().size(), 1u);
    EXPECT_NE(vcl::headless::Messages()[0].Text.find("broken.tarvok"), std::string::npos);
    EXPECT_EQ(FirstDifference(fresh, TakeSnapshot(refused.form)), "");
    EXPECT_EQ(refused.Title(), "Tarvok");
    EXPECT_TRUE(vcl::headless::Questions().empty());
}

TEST(Document, ARelativePathOnTheCommandLineIsKeptWhole) {
    DocumentFixture f;
    f.SaveAs(f.folder.File("relative.tarvok"));
    const auto started = std::filesystem::current_path();
    // The working folder is switched so that "relative.tarvok" resolves inside the temporary
    // folder. It is put back before any check.
    std::filesystem::current_path(f.folder.Path());
    DocumentFixture opened;
    opened.form.OpenFromCommandLine({"relative.tarvok"});
    std::filesystem::current_path(started);
    const auto kept = vcl::PathFromUtf8(opened.form.FileName());
    // The stored name must be absolute, so it stays correct after the working folder changes back.
    EXPECT_TRUE(kept.is_absolute()) << opened.form.FileName();
    std::error_code error;
    // `equivalent` compares the files themselves, so two spellings of the same temporary path
    // still match.
    EXPECT_TRUE(std::filesystem::equivalent(kept, f.folder.Path() / "relative.tarvok", error))
        << opened.form.FileName();
    EXPECT_EQ(opened.Title(), "relative.tarvok - Tarvok");
}

TEST(Document, OnlyADroppedDesignFileOpens) {
    DocumentFixture f;
    const std::string design = f.folder.File("dropped.tarvok");
    f.Choose("MenuUnitUm");
    f.SaveAs(design);
    f.Choose("MenuNew");
    // notes.txt is never created. A file that is not a design is ignored, and nothing opens.
    f.form.DropFiles({f.folder.File("notes.txt")});
    EXPECT_TRUE(f.form.FileName().empty());
    // From a dropped list, the one design file is the one that opens.
    f.form.DropFiles({f.folder.File("notes.txt"), design});
    EXPECT_EQ(f.form.FileName(), design);
    // The µm unit proves the dropped file's contents were loaded.
    EXPECT_TRUE(f.form.Menu->Find("MenuUnitUm")->Checked);
}

} // namespace
