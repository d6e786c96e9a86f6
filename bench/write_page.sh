# Sourced by the benchmark scripts: write_page BYTES FILE writes a test page of about that size.
# A plain ASCII page with CRLF breaks: running paragraphs, list items, table rows and links of
# 60 to 200 characters. The generator is its own, so every awk writes the same page.
write_page() { # bytes file
    awk -v size="$1" 'BEGIN {
        n = split("the of page editor source lines window quick brown fox jumps over lazy dog " \
                  "markup table cell header footer paragraph chapter return section index " \
                  "colour margin width height border image title anchor reference note", w, " ")
        x = 7
        printf "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<title>Large page</title>\r\n</head>\r\n<body>\r\n"
        total = 70
        for (i = 0; total < size; ++i) {
            x = (x * 16807) % 2147483647
            want = 60 + x % 141
            kind = i % 4
            if (kind == 0) { pre = "<p>"; post = "</p>" }
            else if (kind == 1) { pre = "  <li>"; post = "</li>" }
            else if (kind == 2) { pre = "<tr><td>" i "</td><td>"; post = "</td></tr>" }
            else { pre = "<a href=\"chapter-" i % 97 ".html\">"; post = "</a><br>" }
            line = pre
            while (length(line) + length(post) < want) {
                x = (x * 16807) % 2147483647
                line = line w[1 + x % n] " "
            }
            line = substr(line, 1, want - length(post)) post
            printf "%s\r\n", line
            total += length(line) + 2
        }
        printf "</body>\r\n</html>\r\n"
    }' > "$2"
}
