using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;

namespace Zelkor.Zeduva
{
    public partial class CommentAuthor
    {
        public CommentAuthor() => Comments = new CommentCollection();
    }

    public partial class Comment
    {
        internal Comment(string text, ISlide slide, PointF position, DateTime createdTime)
        {
            Text = text;
            Slide = slide;
            Position = position;
            CreatedTime = createdTime;
        }
    }

    /// <summary>
    /// The comments of one author, in order; a comment added with a shape is a modern comment.
    /// FindCommentByIdx takes the comment's position in the collection.
    /// </summary>
    public partial class CommentCollection : Collection<IComment>, ICommentCollection
    {
        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public IComment[] ToArray() => new List<IComment>(this).ToArray();

        public IComment[] ToArray(int startIndex, int count) => new List<IComment>(this).GetRange(startIndex, count).ToArray();

        public IComment AddComment(string text, ISlide slide, PointF position, DateTime creationTime) =>
            InsertComment(Count, text, slide, position, creationTime);

        public IModernComment AddModernComment(string text, ISlide slide, IShape shape, PointF position,
                                               DateTime creationTime) =>
            InsertModernComment(Count, text, slide, shape, position, creationTime);

        public IComment InsertComment(int index, string text, ISlide slide, PointF position, DateTime creationTime)
        {
            var comment = new Comment(text, slide, position, creationTime);
            Insert(index, comment);
            return comment;
        }

        public IModernComment InsertModernComment(int index, string text, ISlide slide, IShape shape, PointF position,
                                                  DateTime creationTime)
        {
            var comment = new ShapeComment(text, slide, position, creationTime);
            Insert(index, comment);
            return comment;
        }

        public IComment FindCommentByIdx(int idx) => idx >= 0 && idx < Count ? this[idx] : null;

        /// <summary>A comment on a shape.</summary>
        private sealed class ShapeComment : Comment, IModernComment
        {
            internal ShapeComment(string text, ISlide slide, PointF position, DateTime createdTime)
                : base(text, slide, position, createdTime) { }
        }
    }
}
