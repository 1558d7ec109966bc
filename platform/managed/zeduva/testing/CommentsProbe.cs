using System;
using System.Drawing;
using Zelkor.WrpGen.Interop;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>A test entry that hands Python the comments of an author, the way an author's
    /// `comments` property hands them over.</summary>
    public static unsafe class CommentsProbe
    {
        /// <summary>
        /// Fills the out record with a new author's comments: `count` comments with the texts "c0",
        /// "c1", ..., the one at `modern` a comment on a shape. Returns 0, or -1 with a Python error
        /// pending.
        /// </summary>
        public static int Comments(int count, int modern, PyObjectOutArg* outArg)
        {
            try
            {
                var author = new Zelkor.Zeduva.CommentAuthor { Name = "author", Initials = "A" };
                var comments = (Zelkor.Zeduva.CommentCollection)author.Comments;
                for (int i = 0; i < count; ++i)
                {
                    var at = new DateTime(2026, 1, 1 + i);
                    if (i == modern) comments.AddModernComment($"c{i}", null, null, new PointF(i, i), at);
                    else comments.AddComment($"c{i}", null, new PointF(i, i), at);
                }
                Results.Out(comments, outArg);
                return 0;
            }
            catch (Exception e)
            {
                Failure.Report(e);
                return -1;
            }
        }
    }
}
