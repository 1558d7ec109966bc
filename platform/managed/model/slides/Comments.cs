using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// One comment: what it says, when and where on its slide it was made, the comment it answers,
    /// and the author whose collection holds it. Remove takes it out of that collection. A copy of
    /// it can be put on another slide.
    /// </summary>
    [Shared]
    public partial class Comment : IComment, IHeld<CommentCollection>
    {
        public Comment() { }

        internal Comment(string text, ISlide slide, PointF position, DateTime createdTime)
        {
            Text = text;
            Slide = slide;
            Position = position;
            CreatedTime = createdTime;
        }

        /// <summary>The collection that holds the comment, or null.</summary>
        [field: Link]
        internal CommentCollection Owner { get; set; }

        CommentCollection IHeld<CommentCollection>.Owner { get => Owner; set => Owner = value; }

        [System.NonSerialized] private bool takenOut;

        bool IHeldItem.TakenOut { get => takenOut; set => takenOut = value; }

        public string Text { get; set; }

        public DateTime CreatedTime { get; set; }

        [SavedAsBefore("Comment.Slide")] private ISlide slide;

        /// <summary>The slide the comment is on, while the deck holds it (see <see cref="Links.Read"/>).</summary>
        public ISlide Slide
        {
            get => Links.Read(this, slide);
            private set => slide = value;
        }

        /// <summary>The slide the comment was put on, wherever it lies now.</summary>
        internal ISlide OnSlide => slide;

        public ICommentAuthor Author => Owner?.Author;

        public PointF Position { get; set; }

        [SavedAsBefore("Comment.ParentComment")] private IComment parentComment;

        /// <summary>The comment this one answers, while the deck holds it: a reply whose parent was
        /// removed, or whose parent's author was, has none.</summary>
        public IComment ParentComment
        {
            get => Links.Read(this, parentComment);
            set => parentComment = value;
        }

        public void Remove() => Owner?.Remove(this);
    }

    /// <summary>A comment attached to a shape, with the selected part of the shape's text and a status.</summary>
    public partial class ModernComment : Comment, IModernComment
    {
        public ModernComment() { }

        internal ModernComment(string text, ISlide slide, IShape shape, PointF position, DateTime createdTime)
            : base(text, slide, position, createdTime) => Shape = shape;

        public IShape Shape { get => Links.Read(this, field); internal set; }

        public int TextSelectionStart { get; set; }

        public int TextSelectionLength { get; set; }

        public ModernCommentStatus Status { get; set; }

        public IComment AsIComment => this;
    }

    /// <summary>
    /// The comments of one author, in order; a comment added with a shape is a modern comment.
    /// FindCommentByIdx takes the comment's position in the collection.
    /// </summary>
    public partial class CommentCollection : HoldingCollection<IComment, CommentCollection>, ICommentCollection, IHolderOf
    {
        public CommentCollection() { }

        internal CommentCollection(ICommentAuthor author) => Author = author;

        /// <summary>The author whose comments these are, or null.</summary>
        internal ICommentAuthor Author { get; }

        object IHolderOf.Holder => Author;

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
            var comment = new ModernComment(text, slide, shape, position, creationTime);
            Insert(index, comment);
            return comment;
        }

        void ICommentCollection.Remove(IComment comment) => Remove(comment);

        public IComment FindCommentByIdx(int idx) => idx >= 0 && idx < Count ? this[idx] : null;

        private static long edits;

        /// <summary>The count of the changes of every list of comments and of authors, in any deck:
        /// what was found of them holds while it is the same.</summary>
        internal static long Edits => System.Threading.Interlocked.Read(ref edits);

        internal static void Edited() => System.Threading.Interlocked.Increment(ref edits);

        protected override void InsertItem(int index, IComment item)
        {
            base.InsertItem(index, item);
            Edited();
        }

        protected override void SetItem(int index, IComment item)
        {
            base.SetItem(index, item);
            Edited();
        }

        protected override void RemoveItem(int index)
        {
            base.RemoveItem(index);
            Edited();
        }

        protected override void ClearItems()
        {
            base.ClearItems();
            Edited();
        }
    }
}
