// A notes file: loaded, then every key and answer of it looked up.
#include "content/courseerror.h"
#include "content/coursepaths.h"
#include "content/notes.h"
#include "fuzz/fuzzcourse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const FuzzCourse course;
    course.write("exdata/notae.txt", data, size);
    Notes notes;
    try {
        notes.loadnotae(CoursePaths(course.dir()));
    } catch (const CourseError &) {
        return 0;
    }
    for (int i = 0; i <= Notes::maxPairs; ++i) {
        const std::string &key = notes.notaekeys[static_cast<size_t>(i)];
        (void)notes.notaelookup(key);
        (void)notes.notaelookup(key.empty() ? key : key.substr(0, key.size() - 1));
        (void)notes.notaelookup(notes.notaeanswers[static_cast<size_t>(i)]);
    }
    return 0;
}
