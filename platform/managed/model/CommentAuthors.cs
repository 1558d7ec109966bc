using System.Collections.Generic;
using System.Collections.ObjectModel;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// A presentation's comment authors, in the order they were added; the find methods match
    /// names and initials exactly.
    /// </summary>
    public partial class CommentAuthorCollection : Collection<ICommentAuthor>, ICommentAuthorCollection
    {
        public ICommentAuthor AddAuthor(string name, string initials)
        {
            var author = new CommentAuthor { Name = name, Initials = initials };
            Add(author);
            return author;
        }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public ICommentAuthor[] ToArray() => new List<ICommentAuthor>(this).ToArray();

        public ICommentAuthor[] FindByName(string name) => Find(a => a.Name == name);

        public ICommentAuthor[] FindByNameAndInitials(string name, string initials) =>
            Find(a => a.Name == name && a.Initials == initials);

        private ICommentAuthor[] Find(System.Predicate<CommentAuthor> match)
        {
            var found = new List<ICommentAuthor>();
            foreach (ICommentAuthor author in this)
                if (author is CommentAuthor known && match(known))
                    found.Add(author);
            return found.ToArray();
        }
    }
}
