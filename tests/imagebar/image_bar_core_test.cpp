/*
 * Checks the image bar's rules as plain functions, without a window: where its controls go, how a
 * picture's tag is written, which volumes are offered as places and which files count as pictures.
 * The tag tests first turn sizes into captions and hand those captions to the tag functions, so
 * the text shown for a size is also the text inserted. The cases are independent and share no
 * state, so they can run in any order.
 */
#include "imagebar/core/drive_places.h"
#include "imagebar/core/image_bar_layout.h"
#include "imagebar/core/image_tag.h"
#include "imagebar/core/picture_names.h"

#include <gtest/gtest.h>

using namespace kivet;

// The columns are a quarter of the width with a margin of 4, so the second starts at 4 + 250 + 4 =
// 258. Folder list, file list, preview and paste button share one bottom edge, 4 above the bar's:
// 13 + 163, 4 + 172 and 162 + 14 all give 176.
TEST(ImageBarLayout, FollowsTheBarsRulesAtTwoSizes)
{
    // 1000 by 720: the bar 180 high, every column 250 wide, the rule's line height 9.
    const auto l = imageBarLayout(1000, 720);
    EXPECT_EQ(l.panel, (Rect{0, 0, 1000, 180}));
    EXPECT_EQ(l.drives, (Rect{4, 4, 250, 9}));
    EXPECT_EQ(l.directories, (Rect{4, 13, 250, 163}));
    EXPECT_EQ(l.files, (Rect{258, 4, 250, 172}));
    EXPECT_EQ(l.preview, (Rect{512, 4, 250, 172}));
    EXPECT_EQ(l.labelWide, (Rect{768, 4, 167, 9}));
    EXPECT_EQ(l.labelHigh, (Rect{768, 15, 167, 9}));
    EXPECT_EQ(l.path, (Rect{768, 28, 167, 11}));
    EXPECT_EQ(l.scale, (Rect{768, 41, 125, 11}));
    EXPECT_EQ(l.paste, (Rect{768, 162, 167, 14}));
    EXPECT_EQ(l.close, (Rect{919, 144, 16, 16}));

    // 1279 by 803: every division drops its fraction.
    const auto odd = imageBarLayout(1279, 803);
    // 803 / 4 = 200.75 becomes 200, and 1279 / 4 = 319.75 becomes 319. Rounding to the nearest
    // would give 201 and 320.
    EXPECT_EQ(odd.panel, (Rect{0, 0, 1279, 200}));
    EXPECT_EQ(odd.drives, (Rect{4, 4, 319, 10}));
    EXPECT_EQ(odd.directories, (Rect{4, 14, 319, 182}));
    EXPECT_EQ(odd.files, (Rect{327, 4, 319, 192}));
    EXPECT_EQ(odd.preview, (Rect{650, 4, 319, 192}));
    EXPECT_EQ(odd.labelWide, (Rect{975, 4, 213, 10}));
    EXPECT_EQ(odd.path, (Rect{975, 30, 213, 12}));
    EXPECT_EQ(odd.scale, (Rect{975, 44, 159, 12}));
    EXPECT_EQ(odd.paste, (Rect{975, 181, 213, 15}));
    // The close button ends flush with the paste button, 1172 + 16 = 975 + 213, and 2 above it.
    EXPECT_EQ(odd.close, (Rect{1172, 163, 16, 16}));
}

TEST(ImageBarLayout, LineHeightRaisesTheOneLineControlsAndWhatFollowsThem)
{
    // The third argument is a floor for the line height. 24 replaces the rule's 9, so the folder
    // list starts at 4 + 24 = 28 and loses height, still ending at 176. At a window height of 2000
    // the rule gives 25, and the floor has no effect.
    const auto l = imageBarLayout(1000, 720, 24);
    EXPECT_EQ(l.drives, (Rect{4, 4, 250, 24}));
    EXPECT_EQ(l.directories, (Rect{4, 28, 250, 148}));
    EXPECT_EQ(l.files, (Rect{258, 4, 250, 172}));
    EXPECT_EQ(l.labelHigh.top, 30);
    EXPECT_EQ(l.path, (Rect{768, 58, 167, 26}));
    EXPECT_EQ(l.scale, (Rect{768, 86, 125, 26}));
    // The button grows upwards: it is the line height plus 5, and its bottom edge stays at 176.
    // The close button moves up with it.
    EXPECT_EQ(l.paste, (Rect{768, 147, 167, 29}));
    EXPECT_EQ(l.close, (Rect{919, 129, 16, 16}));
    // A rule height larger than the floor stays.
    EXPECT_EQ(imageBarLayout(1000, 2000, 24).drives.height, 25);
}

// The prompt counts as an empty path when it matches exactly; with a capital letter it is taken as
// typed. No slash is added between path and name, so "images" gives "imageslogo.gif".
TEST(ImageTag, TheExampleAndTheEdgesOfThePath)
{
    // The captions are finished attributes such as "width=120", and the tag takes them over as
    // they are.
    const std::string w = widthCaption(120), h = heightCaption(60);
    const std::string rest = "\" alt=\"image\" width=120 height=60 vspace=0 hspace=0 border=0>";
    struct Case
    {
        std::string_view file, path, src;
    } cases[] = {
        {"logo.gif", "images/", "images/logo.gif"},
        // Letters keep their case, in the file name and in the typed path.
        {"Logo.GIF", "images/", "images/Logo.GIF"},
        {"Logo.GIF", "Site/Images/", "Site/Images/Logo.GIF"},
        {"logo.gif", "add image path", "logo.gif"},
        {"logo.gif", "", "logo.gif"},
        {"logo.gif", "images", "imageslogo.gif"},
        {"logo.gif", "Add image path", "Add image pathlogo.gif"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(imageTag(c.file, c.path, w, h),
                  "<img align=bottom src=\"" + std::string(c.src) + rest)
            << c.file << " " << c.path;
    }
    // Written out once in full, so that one case does not depend on the pieces joined above.
    EXPECT_EQ(imageTag("logo.gif", "images/", w, h),
              "<img align=bottom src=\"images/logo.gif\" alt=\"image\" width=120 height=60 "
              "vspace=0 hspace=0 border=0>");
}

// The characters that would end the src value or the tag, or begin a reference, are written so
// that the value stays whole; every other byte of a name stays as it was.
TEST(ImageTag, FileNamesThatWouldBreakTheTag)
{
    const std::string w = widthCaption(120), h = heightCaption(60);
    const std::string rest = "\" alt=\"image\" width=120 height=60 vspace=0 hspace=0 border=0>";
    struct Case
    {
        std::string_view file, path, src;
    } cases[] = {
        {"say \"hi\".png", "", "say %22hi%22.png"},
        {"a<b>.gif", "", "a%3Cb%3E.gif"},
        {"fish&chips.jpg", "", "fish&amp;chips.jpg"},
        {"\"><script>.png", "", "%22%3E%3Cscript%3E.png"},
        {"&amp;.png", "img/", "img/&amp;amp;.png"},
        // The typed path goes in as the user typed it.
        {"a&b.png", "x&y/", "x&y/a&amp;b.png"},
        // Everything else keeps its bytes: blanks, quotes, percent signs, UTF-8 and others;
        // a byte that is not UTF-8 goes in as the address of the file's own byte.
        {"my pic's 100%.png", "", "my pic's 100%.png"},
        {"caf\xC3\xA9 \xE9t\xE9.png", "", "caf\xC3\xA9 %E9t%E9.png"},
        {"\xC3.gif", "", "%C3.gif"},
        {"a=b;c#d?e.gif", "", "a=b;c#d?e.gif"},
    };
    // Quotes and angle brackets in the file name become percent codes and an ampersand becomes an
    // entity. The two bytes C3 A9 form a valid UTF-8 letter and stay, while a lone E9 or C3 is
    // written as %E9 or %C3.
    for (const Case &c : cases) {
        EXPECT_EQ(imageTag(c.file, c.path, w, h),
                  "<img align=bottom src=\"" + std::string(c.src) + rest)
            << c.file;
    }
}

TEST(ImageTag, CaptionsAndFileNames)
{
    // An unknown size leaves the caption bare, while 0 is a size like any other and is shown.
    EXPECT_EQ(widthCaption(std::nullopt), "width=");
    EXPECT_EQ(heightCaption(std::nullopt), "height=");
    EXPECT_EQ(widthCaption(0), "width=0");
    EXPECT_EQ(heightCaption(10000), "height=10000");
    EXPECT_EQ(fileNamePart("/home/ann/site/Logo.GIF"), "Logo.GIF");
    EXPECT_EQ(fileNamePart("Logo.GIF"), "Logo.GIF");
    // Only the slash separates folders here; a colon or a backslash is an ordinary character of a
    // name.
    EXPECT_EQ(fileNamePart("/a b/c:d\\e.png"), "c:d\\e.png");
}

// The list starts with the root and the home folder, then takes the volumes in their mounted
// order. The EFI partition, proc, tmpfs and the loop device are left out, and the stick listed
// twice appears once.
TEST(DrivePlaces, RootHomeAndUserVolumesOnceEach)
{
    const std::vector<MountedVolume> volumes = {
        {"/", "/dev/sda2", "ext4"},
        {"/boot/efi", "/dev/sda1", "vfat"},
        {"/home", "/dev/sda3", "ext4"},
        {"/proc", "proc", "proc"},
        {"/run/user/1000", "tmpfs", "tmpfs"},
        {"/snap/core/1", "/dev/loop3", "squashfs"},
        {"/media/ann/STICK", "/dev/sdb1", "vfat"},
        {"/run/media/ann/Photos", "/dev/sdc1", "exfat"},
        {"/mnt/share", "server:/export", "nfs4"},
        {"/media/ann/STICK", "/dev/sdb1", "vfat"},
        {"/data", "/dev/nvme0n1p4", "btrfs"},
    };
    EXPECT_EQ(drivePlaces(volumes, "/home/ann"),
              (std::vector<std::string>{"/", "/home/ann", "/home", "/media/ann/STICK",
                                        "/run/media/ann/Photos", "/mnt/share", "/data"}));
    EXPECT_EQ(drivePlaces({}, ""), (std::vector<std::string>{"/"}));
    // A home folder equal to the root adds no second entry, and neither does an empty one above.
    EXPECT_EQ(drivePlaces({}, "/"), (std::vector<std::string>{"/"}));
}

// The match has to end at a folder boundary: "/home/annex" begins with "/home/ann" but is not
// inside it, so it falls to "/home", entry 2. What no other place holds belongs to the root.
TEST(DrivePlaces, TheFolderBelongsToTheLongestMountPoint)
{
    const std::vector<std::string> places = {"/", "/home/ann", "/home", "/media/ann/STICK"};
    EXPECT_EQ(placeOf(places, "/home/ann/site"), 1u);
    EXPECT_EQ(placeOf(places, "/home/ann"), 1u);
    EXPECT_EQ(placeOf(places, "/home/annex"), 2u);
    EXPECT_EQ(placeOf(places, "/media/ann/STICK/pics"), 3u);
    EXPECT_EQ(placeOf(places, "/etc"), 0u);
}

TEST(PictureNames, TheEndingDecidesInAnyLetterCase)
{
    for (const char *name : {"a.gif", "Logo.GIF", "photo.JpEg", "x.jpg", "\xe9t\xe9.png"})
        EXPECT_TRUE(isPictureName(name)) << name;
    // ".png" has an ending but no name before it, and "png" has no dot. In "a.png.txt" the last
    // ending counts.
    for (const char *name : {".png", "notes.txt", "a.png.txt", "png", "a.pn", "a.gifx"})
        EXPECT_FALSE(isPictureName(name)) << name;
}

// A picture is addressed relative to the page's folder, one "../" for each level to climb: from
// "/w/site/deep" to "/w/my pics" that is two. A typed path wins and is followed by the bare file
// name.
TEST(ImageTag, APictureOfASavedPageIsNamedFromThePagesFolder)
{
    const std::string w = widthCaption(1), h = heightCaption(2);
    struct Case
    {
        std::string_view picture, page, typed, src;
    } cases[] = {
        {"/w/site/logo.png", "/w/site", "add image path", "logo.png"},
        {"/w/site/img/logo.png", "/w/site", "", "img/logo.png"},
        {"/w/site/img/logo.png", "/w/site/", "", "img/logo.png"},
        {"/w/pics/a.png", "/w/site", "add image path", "../pics/a.png"},
        {"/w/my pics/a b.png", "/w/site/deep", "", "../../my pics/a b.png"},
        {"/w/site/say \"hi\" & <you>.png", "/w/site", "", "say %22hi%22 &amp; %3Cyou%3E.png"},
        {"/w/pics/a.png", "/w/site", "img/", "img/a.png"},
    };
    // The expected src is passed to imageTag as a typed path with an empty file name. Typed paths
    // go in unescaped, so the table's src column holds the value already escaped.
    for (const Case &c : cases) {
        EXPECT_EQ(imageTagFromPage(c.picture, c.page, c.typed, w, h),
                  imageTag("", std::string(c.src), w, h))
            << c.picture << " " << c.page;
    }
}
