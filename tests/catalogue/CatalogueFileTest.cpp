// The catalogue file: hand-made files read and written back, the exact bytes of
// add, edit and delete, a failed save, and where the file is looked for.
#include "CatalogueFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <optional>
#include <sys/stat.h>

namespace {

// The four texts go to fields 0 to 3, fields 4 to 7 stay empty, and the tag "Koax" fills the last
// of the nine.
QByteArray Cable(const QByteArray& maker, const QByteArray& name, const QByteArray& loss,
                 const QByteArray& note = {}) {
    return Rec({maker, name, loss, note, {}, {}, {}, {}, "Koax"});
}

// The folder cannot be written while this lives, also by root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
        // Mode 0555 lets the folder be entered and listed, but no entry be created, renamed or
        // removed. It is set before the identity changes, because chmod needs the folder's owner
        // or a privileged process.
        chmod(path_.constData(), 0555);
        access_.emplace();
    }
    ~ReadOnlyFolder() {
        // The identity goes back first, since the unprivileged one could not restore the mode of a
        // folder it does not own.
        access_.reset();
        chmod(path_.constData(), 0700);
    }

private:
    QByteArray path_;
    std::optional<UnprivilegedFileAccess> access_;
};

TEST_F(CatalogueTest, TwoRecordsAndStrayBytesLoadAsTwoAndSaveAs360Bytes) {
    const QByteArray file = Fixture("two-records-and-tail.dat");
    // Two records of 180 bytes and 50 bytes that make no third. The save drops the 50 and leaves 2
    // * 180 = 360.
    ASSERT_EQ(file.size(), 2 * 180 + 50);
    WriteBase(file);
    Browse([&] {
        EXPECT_EQ(cat::Rows(), QStringList({"Dratex|KX 99|16,5|bila", "Signo|S-107|15|"}));
    });
    EXPECT_EQ(ComponentCount, 2);
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_TRUE(SaveComponentBase());
    EXPECT_EQ(ReadBase(), file.left(360));
}

TEST_F(CatalogueTest, RecordWithUnknownTagIsKeptListedNowhereAndWrittenBackUnchanged) {
    const QByteArray file = Fixture("unknown-tag.dat");
    WriteBase(file);
    Browse([&] {
        // The loop ends with category 6 shown, and the check after it relies on that.
        for (int c = 1; c <= 6; ++c) {
            user::Click(cat::Window()->CategoryButton(c));
            for (const QString& row : cat::Rows())
                EXPECT_FALSE(row.startsWith("Xyz")) << c;
        }
        EXPECT_EQ(cat::Rows(), QStringList());  // converters
        user::Click(cat::Window()->Button4);
        EXPECT_EQ(cat::Rows(), QStringList({"Zesa|T1|3,5|x|"}));
        // Deleting the preamplifier saves the table: the unknown record stays as it was.
        cat::ClickRow(1);
        user::Click(cat::Window()->Button11);
    });
    // The unknown record counts as a component though no view lists it. It is the first 180 bytes
    // of the fixture, ahead of the deleted preamplifier.
    EXPECT_EQ(ComponentCount, 1);
    EXPECT_EQ(ReadBase(), file.left(180));
}

TEST_F(CatalogueTest, FieldWithoutNulReadsAsItsTwentyBytes) {
    // The letters A to T fill all 20 bytes of the first field, so no NUL ends it. Reading on to
    // the next NUL would pull "P20" into the same cell.
    WriteBase(Fixture("field-without-nul.dat"));
    Browse([] { EXPECT_EQ(cat::Rows(), QStringList({"ABCDEFGHIJKLMNOPQRST|P20|9|"})); });
}

TEST_F(CatalogueTest, EveryCategoryListsItsRecordsWithTheirDiacritics) {
    WriteBase(Fixture("every-category.dat"));
    // Category c is found at expected[c - 1]. A row whose last cell is empty ends in "|".
    const QStringList expected[6] = {
        {"Šedý|Červený|20,1|úzký"},
        {"M1|R2|Dvojnásobný|3,5|4|poznámka", "M1|R3|Trojnásobný|5,5|6|", "M1|R4|Odbočovač|1|12|"},
        {"M2|Z1|Průchozí|1,5|14|", "M2|Z2|Koncová|4||"},
        {"M4|P1|18|3|nízký šum"},
        {"M3|A1|Kanálový-TV|40|20|7|110|šum", "M3|A2|Kanálový-VKV|30|15|6|105|",
         "M3|A3|Širokopásmový|35|18|8|115|", "M3|A4|Domovní|28|10|9|100|"},
        {"M5|K1|10|115|ťďň"},
    };
    Browse([&] {
        for (int c = 1; c <= 6; ++c) {
            user::Click(cat::Window()->CategoryButton(c));
            EXPECT_EQ(cat::Rows(), expected[c - 1]) << "category " << c;
        }
    });
}

TEST_F(CatalogueTest, BytesUndefinedInTheCodePageReadAsReplacementCharacters) {
    // The literal is split after "\x81" because a hex escape takes in every hex digit that
    // follows: "\x81b" would be read as one escape.
    WriteBase(
        Rec({"a\x81"
             "b\x98",
             "x",
             "1",
             {},
             {},
             {},
             {},
             {},
             "Koax"}));
    Browse([] { EXPECT_EQ(cat::Rows(), QStringList({"a\uFFFDb\uFFFD|x|1|"})); });
}

TEST_F(CatalogueTest, NoFileAtFirstStartThenTheFirstComponentCreatesIt) {
    Browse([&] {
        EXPECT_EQ(cat::Rows(), QStringList());
        // The script has to be in place before Button9 is clicked, since it runs while that click
        // is still being handled.
        InEditor([] {
            user::Type(cat::Editor()->Edit1, "Nový");
            user::Type(cat::Editor()->Edit3, "12,5");
            user::Click(cat::Editor()->Button1);
        });
        user::Click(cat::Window()->Button9);
        EXPECT_EQ(cat::Rows(), QStringList({"Nový||12,5|"}));
    });
    // Each message is compared as caption, bar, text, so a leading bar means an empty caption.
    EXPECT_EQ(Messages(), QStringList({"|Soubor s databází nenalezen!"}));
    // 0xFD is "ý" in code page 1250. The designation nobody typed is stored as 20 NULs.
    EXPECT_EQ(ReadBase(), Cable("Nov\xfd", {}, "12,5"));
}

TEST_F(CatalogueTest, AnEmptyFileIsAnEmptyCatalogueWithoutMessage) {
    WriteBase(QByteArray());
    Browse([] { EXPECT_EQ(cat::Rows(), QStringList()); });
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CatalogueTest, EditAndDeleteWriteTheExpectedBytes) {
    const QByteArray a = Cable("A", "a1", "10"), b = Cable("B", "b1", "11"),
                     c = Cable("C", "c1", "12");
    WriteBase(a + b + c);
    Browse([&] {
        cat::ClickRow(2);
        InEditor([] {
            EXPECT_EQ(cat::Editor()->Edit1->Text(), "B");
            EXPECT_EQ(cat::Editor()->Edit3->Text(), "11");
            // End puts the caret behind "11", so typing ",5" gives "11,5" wherever the caret stood
            // when the editor opened.
            user::Key(cat::Editor()->Edit3, Qt::Key_End);
            user::Type(cat::Editor()->Edit3, ",5");
            user::Click(cat::Editor()->Button1);
        });
        user::Click(cat::Window()->Button10);
        // The edited record goes last in the file and keeps its row in the list.
        EXPECT_EQ(ReadBase(), a + c + Cable("B", "b1", "11,5"));
        EXPECT_EQ(cat::Rows(), QStringList({"A|a1|10|", "B|b1|11,5|", "C|c1|12|"}));
        // B is in row 2 but is now the third record of the file. A delete that went by file
        // position would remove C here.
        cat::ClickRow(2);
        user::Click(cat::Window()->Button11);
        EXPECT_EQ(ReadBase(), a + c);
        EXPECT_EQ(cat::Rows(), QStringList({"A|a1|10|", "C|c1|12|"}));
        cat::ClickRow(1);
        user::Click(cat::Window()->Button11);
        cat::ClickRow(1);
        user::Click(cat::Window()->Button11);
    });
    // Deleting the last record leaves a file of zero bytes, not a missing file.
    EXPECT_EQ(ReadBase(), QByteArray());
    EXPECT_TRUE(BaseExists());
    EXPECT_EQ(ComponentCount, 0);
}

TEST_F(CatalogueTest, AFailedSaveKeepsTheOldFileAndTheChangeInMemory) {
    const QByteArray a = Cable("A", "a1", "10"), b = Cable("B", "b1", "11");
    WriteBase(a + b);
    Browse([&] {
        {
            // The delete and the add in this scope both fail to save. The end of the scope makes
            // the folder writable again for the save that follows.
            ReadOnlyFolder folder(catalogueDir.path());
            cat::ClickRow(1);
            user::Click(cat::Window()->Button11);
            InEditor([] {
                user::Type(cat::Editor()->Edit1, "N");
                user::Click(cat::Editor()->Button1);
            });
            user::Click(cat::Window()->Button9);
        }
        EXPECT_EQ(ReadBase(), a + b);
        EXPECT_EQ(cat::Rows(), QStringList({"B|b1|11|", "N|||"}));
        // The next save that succeeds writes the table with both changes.
        InEditor([] { user::Click(cat::Editor()->Button1); });
        user::Click(cat::Window()->Button9);
    });
    const QString failed = "|Soubor s databází se nepodařilo uložit!";
    // One message for the failed delete and one for the failed add; the last add reports nothing.
    EXPECT_EQ(Messages(), QStringList({failed, failed}));
    EXPECT_EQ(ReadBase(), b + Rec({"N", {}, {}, {}, {}, {}, {}, {}, "Koax"}) +
                              Rec({{}, {}, {}, {}, {}, {}, {}, {}, "Koax"}));
}

// The ways "base.dat" can be there and still not be read whole.
enum class Unreadable { NoReadPermission, AFolder, ReadFailsAfterTheOpen };

// Runs its test once for each Unreadable value. Spoil and Mend belong together: Mend undoes what
// Spoil did for the current parameter, so it has to come after it.
class UnreadableFileTest : public CatalogueTest, public ::testing::WithParamInterface<Unreadable> {
protected:
    // base.dat, a file of records, becomes unreadable.
    void Spoil() {
        const QByteArray base = QFile::encodeName(BasePath());
        switch (GetParam()) {
        case Unreadable::NoReadPermission:
            // Mode 0200 takes the read right from the owner too, which is what counts when the
            // tests run as an ordinary user and the identity stays as it is.
            chmod(base.constData(), 0200);
            // With the folder at 0700 the unprivileged identity could not look inside, and the
            // file would seem missing instead of unreadable. Both modes are set before the
            // identity changes, while chmod is still allowed.
            chmod(QFile::encodeName(catalogueDir.path()).constData(), 0755);
            access.emplace();
            break;
        case Unreadable::AFolder:
            ASSERT_TRUE(QFile::remove(BasePath()));
            ASSERT_TRUE(QDir().mkdir(BasePath()));
            break;
        case Unreadable::ReadFailsAfterTheOpen:
            // The process's own memory: it opens, and reading from address 0 fails.
            ASSERT_TRUE(QFile::remove(BasePath()));
            ASSERT_TRUE(QFile::link("/proc/self/mem", BasePath()));
            break;
        }
    }
    // base.dat is a readable file of `bytes` again.
    void Mend(const QByteArray& bytes) {
        // Comes before the chmod calls, which need the original identity. In the two cases that
        // never set it, resetting the empty optional does nothing.
        access.reset();
        chmod(QFile::encodeName(catalogueDir.path()).constData(), 0700);
        if (GetParam() == Unreadable::NoReadPermission) {
            // The records are still in the file, so the read right is all it needs and `bytes` is
            // not written.
            chmod(QFile::encodeName(BasePath()).constData(), 0600);
            return;
        }
        // rmdir removes the folder of the AFolder case. On the symbolic link it fails, and remove
        // then takes away the link itself, not its target; otherwise WriteBase would write through
        // the link.
        ASSERT_TRUE(QDir().rmdir(BasePath()) || QFile::remove(BasePath()));
        WriteBase(bytes);
    }
    // Holds a value only while the NoReadPermission case is spoiled. If the test stops early,
    // destroying the fixture still restores the identity.
    std::optional<UnprivilegedFileAccess> access;
};

// Saving the empty table would put it in place of every component the user has.
TEST_P(UnreadableFileTest, IsReportedAndNotSavedOverUntilALoadReadsItWhole) {
    const QByteArray a = Cable("A", "a1", "10"), b = Cable("B", "b1", "11");
    WriteBase(a + b);
    Spoil();
    const auto add = [this](const QString& maker) {
        // The script is stored and run later, so it keeps its own copy of maker.
        InEditor([maker] {
            user::Type(cat::Editor()->Edit1, maker);
            user::Click(cat::Editor()->Button1);
        });
        user::Click(cat::Window()->Button9);
    };
    Browse([&] {
        EXPECT_EQ(cat::Rows(), QStringList());
        // Readable now, but no load has read it since.
        Mend(a + b);
        add("N");
        EXPECT_EQ(cat::Rows(), QStringList({"N|||"}));  // kept in memory
    });
    EXPECT_EQ(ReadBase(), a + b);
    const QStringList messages = {"|Soubor s databází nelze načíst!",
                                  "|Soubor s databází se nepodařilo uložit!"};
    EXPECT_EQ(Messages(), messages);
    Browse([&] {
        // The load replaces the table: "N" never reached the file and is gone.
        EXPECT_EQ(cat::Rows(), QStringList({"A|a1|10|", "B|b1|11|"}));
        add("M");
    });
    // No third message: this opening read the file whole, so its save is accepted again.
    EXPECT_EQ(Messages(), messages);
    EXPECT_EQ(ReadBase(), a + b + Cable("M", {}, {}));
}

std::string UnreadableName(const ::testing::TestParamInfo<Unreadable>& info) {
    // Indexed by the numeric value of the enumerator, so the names must stay in the order of the
    // enum.
    const char* const names[] = {"NoReadPermission", "AFolder", "ReadFailsAfterTheOpen"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Catalogue, UnreadableFileTest,
                         ::testing::Values(Unreadable::NoReadPermission, Unreadable::AFolder,
                                           Unreadable::ReadFailsAfterTheOpen),
                         UnreadableName);

TEST_F(CatalogueTest, LongTextIsCutTo19BytesAndForeignCharactersBecomeQuestionMarks) {
    Browse([&] {
        InEditor([] {
            cat::Editor()->Edit1->SetText("Příliš žluťoučký kůň úpěl");
            cat::Editor()->Edit2->SetText(QString::fromUtf8("€ ☃x\U0001F600y"));
            cat::Editor()->Edit4->SetText("12345678901234567890");
            user::Click(cat::Editor()->Button1);
        });
        user::Click(cat::Window()->Button9);
    });
    // The 25 characters of the first text are cut to 19 bytes, ending in "ků". "€" exists in code
    // page 1250 as 0x80, while the snowman does not; the emoji takes two UTF-16 units in a
    // QString, yet it becomes a single "?".
    EXPECT_EQ(ReadBase(), Rec({"P\xf8\xedli\x9a \x9elu\x9dou\xe8k\xfd k\xf9",
                               "\x80 ?x?y",
                               {},
                               "1234567890123456789",
                               {},
                               {},
                               {},
                               {},
                               "Koax"}));
}

TEST_F(CatalogueTest, MoreThan1001RecordsAreAllKept) {
    QByteArray file;
    for (int k = 0; k < 1100; ++k)
        file += Cable("M", QByteArray::number(k), "1");
    WriteBase(file);
    Browse([&] {
        EXPECT_EQ(cat::Rows().size(), 1100);
        InEditor([] { user::Click(cat::Editor()->Button1); });
        user::Click(cat::Window()->Button9);
        EXPECT_EQ(cat::Rows().size(), 1101);
    });
    EXPECT_EQ(ComponentCount, 1101);
    // 1100 records read and one added make 1101 * 180 = 198180 bytes; the part before the new
    // record must equal the file that was loaded.
    EXPECT_EQ(ReadBase().size(), 1101 * 180);
    EXPECT_EQ(ReadBase().left(1100 * 180), file);
}

// The file dialogs may leave another working directory behind: the catalogue stays
// in the folder the program started in.
TEST_F(CatalogueTest, TheFileIsLookedForInTheStartDirectoryWhereverTheWorkingDirectoryMoves) {
    const QString before = QDir::currentPath();
    QTemporaryDir start, elsewhere;
    ASSERT_TRUE(QDir::setCurrent(start.path()));
    // An empty directory clears the fixture's choice, so the path comes from the start directory.
    // That is captured next, while `start` is the working directory.
    SetCatalogueDirectory(QString());
    CaptureStartDirectory();
    {
        // Both folders get a file, with different makers, so looking in the wrong one lists
        // "Jinde". The block closes both files, which flushes QFile's buffers before the catalogue
        // reads them.
        QFile f(QDir(start.path()).filePath("base.dat"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Cable("Start", "s", "1"));
        QFile g(QDir(elsewhere.path()).filePath("base.dat"));
        ASSERT_TRUE(g.open(QIODevice::WriteOnly));
        g.write(Cable("Jinde", "j", "2"));
    }
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    CaptureStartDirectory();  // a second capture changes nothing
    EXPECT_EQ(CatalogueFilePath(), QDir(start.path()).filePath("base.dat"));
    Browse([] { EXPECT_EQ(cat::Rows(), QStringList({"Start|s|1|"})); });
    // The working directory belongs to the whole process and would otherwise stay in a folder that
    // QTemporaryDir removes when the test ends.
    ASSERT_TRUE(QDir::setCurrent(before));
    SetCatalogueDirectory(catalogueDir.path());
}

}  // namespace
