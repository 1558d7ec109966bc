using System;
using System.Drawing;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python comments and comment authors, the way an author's
    /// `comments` and a presentation's `comment_authors` properties hand them over.</summary>
    public static unsafe class CommentsProbe
    {
        /// <summary>
        /// Fills the out record with a new author's comments: `count` comments with the texts "c0",
        /// "c1", ..., the one at `modern` a comment on a shape. Returns 0, or -1 with a Python error
        /// pending.
        /// </summary>
        public static int Comments(int count, int modern, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var author = new Zelkor.Zeduva.CommentAuthor { Name = "author", Initials = "A" };
                var comments = (Zelkor.Zeduva.CommentCollection)author.Comments;
                for (int i = 0; i < count; ++i)
                {
                    var at = new DateTime(2026, 1, 1 + i);
                    if (i == modern) comments.AddModernComment($"c{i}", null, null, new PointF(i, i), at);
                    else comments.AddComment($"c{i}", null, new PointF(i, i), at);
                }
                return comments;
            }, outArg);
        }

        /// <summary>
        /// Fills the out record with a new author collection of `count` authors named "a0", "a1", ...
        /// with the initials "A", "B", .... Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Authors(int count, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var authors = new Zelkor.Zeduva.CommentAuthorCollection();
                for (int i = 0; i < count; ++i) authors.AddAuthor($"a{i}", ((char)('A' + i)).ToString());
                return authors;
            }, outArg);
        }
    }
}
