using System;
using System.Collections.Generic;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// How the effective views read a value in effect: along a chain of parts, nearest first (a
    /// format, then what it inherits from), the first value that one of them says, else a value
    /// of its own: a list, read by index, since a view reads its chain a score of times. A
    /// placeholder's chain is its own part, then each of its base placeholders' (see
    /// <see cref="PlaceholderChain"/>).
    /// </summary>
    internal static class InEffect
    {
        /// <summary>The first value along the chain that <paramref name="says"/> accepts, else
        /// <paramref name="otherwise"/>; null parts say nothing.</summary>
        internal static T First<TPart, T>(IReadOnlyList<TPart> chain, Func<TPart, T> read, Func<T, bool> says, T otherwise) =>
            TryFirst(chain, read, says, out T value) ? value : otherwise;

        /// <summary>Whether a part along the chain says a value that <paramref name="says"/>
        /// accepts; the first such value, if so. Null parts say nothing.</summary>
        internal static bool TryFirst<TPart, T>(IReadOnlyList<TPart> chain, Func<TPart, T> read, Func<T, bool> says, out T value)
        {
            for (int i = 0; i < chain.Count; i++)
            {
                var part = chain[i];
                if (part == null) continue;
                value = read(part);
                if (says(value)) return true;
            }
            value = default;
            return false;
        }

        /// <summary>The first value along the chain that is said (not null), else <paramref name="otherwise"/>.</summary>
        internal static T First<TPart, T>(IReadOnlyList<TPart> chain, Func<TPart, T?> read, T otherwise) where T : struct
        {
            for (int i = 0; i < chain.Count; i++)
                if (chain[i] is { } part && read(part) is T value) return value;
            return otherwise;
        }

        /// <summary>The first number along the chain that is not NaN (a number left unsaid), else <paramref name="otherwise"/>.</summary>
        internal static double Number<TPart>(IReadOnlyList<TPart> chain, Func<TPart, double> read, double otherwise) =>
            First(chain, read, value => !double.IsNaN(value), otherwise);

        /// <summary>The first number along the chain that is not NaN (a number left unsaid), else <paramref name="otherwise"/>.</summary>
        internal static float Number<TPart>(IReadOnlyList<TPart> chain, Func<TPart, float> read, float otherwise) =>
            First(chain, read, value => !float.IsNaN(value), otherwise);

        /// <summary>The first kind along the chain other than <paramref name="unsaid"/>, else <paramref name="otherwise"/>.</summary>
        internal static T Kind<TPart, T>(IReadOnlyList<TPart> chain, Func<TPart, T> read, T unsaid, T otherwise) where T : struct, Enum =>
            First(chain, read, value => !EqualityComparer<T>.Default.Equals(value, unsaid), otherwise);

        /// <summary>Whether the part is the part of that kind of a placeholder shape (see
        /// <see cref="Chain"/>), whose chain goes on to its base placeholders' parts.</summary>
        internal static bool Inherits<T>(T part, object owner, Func<Shape, T> partOf) where T : class =>
            owner is Shape { Placeholder: not null } shape && ReferenceEquals(partOf(shape), part);

        /// <summary>
        /// The chain of a part of a shape: the part itself, and where it is the part of that kind
        /// of a placeholder shape (<paramref name="partOf"/> gives the shape's part of the kind
        /// where it is made, or null), the parts of that kind of the shape's base placeholders
        /// that are made, nearest first. Any other part's chain is the part alone.
        /// </summary>
        internal static T[] Chain<T>(T part, object owner, Func<Shape, T> partOf) where T : class
        {
            if (!Inherits(part, owner, partOf)) return new[] { part };
            var shape = (Shape)owner;
            var chain = new List<T> { part };
            foreach (var under in PlaceholderChain.Bases(shape))
                if (partOf(under) is { } theirs) chain.Add(theirs);
            return chain.ToArray();
        }
    }
}
